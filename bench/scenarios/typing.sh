# typing-20mb-recovery: a key press to the repainted editor in the 20 MB page with recovery records
# kept (written in the pauses between bursts of typing), against the same without them.
typing_best() {
    local best= t
    for _ in $(seq "$runs"); do
        t=$("$build/bin/bench_typing" "$1" "$2" 2>/dev/null | tail -n 1)
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}
page=$(page_20mb)
report typing-20mb-recovery "$(typing_best on "$page")" "$(typing_best off "$page")" us
