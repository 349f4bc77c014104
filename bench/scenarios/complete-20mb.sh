# complete-20mb: a key typed inside a start tag in the middle of the 20 MB page with the completion
# list offered for it, against the same key without completion.
complete_best() {
    local best= t
    for _ in $(seq "$runs"); do
        t=$("$build/bin/bench_inspector" complete "$1" "$2" "$root/data/Inspector/Russian" 2>/dev/null | tail -n 1)
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}
page=$(page_20mb)
report complete-20mb "$(complete_best ours "$page")" "$(complete_best ref "$page")" us
