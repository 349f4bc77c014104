# typing-20mb: median time from a key press to the repainted editor over 200 keys in the middle of
# the 20 MB page, and the time to undo them, against a bare QScintilla window with the same
# highlighter. open-5mb-one-line: a page of one 5 MB line holding a script opened, the caret taken
# to its end and 20 keys typed, against the same window.
keys_best() {
    local best_key= best_undo= key undo
    for _ in $(seq "$runs"); do
        read -r key undo < <("$build/bin/bench_keys" "$1" middle "$2" 2>/dev/null | tail -n 1)
        if [ -z "$best_key" ] || [ "$key" -lt "$best_key" ]; then best_key=$key; fi
        if [ -z "$best_undo" ] || [ "$undo" -lt "$best_undo" ]; then best_undo=$undo; fi
    done
    echo "$best_key $best_undo"
}
line_best() {
    local best= t
    for _ in $(seq "$runs"); do
        t=$("$build/bin/bench_keys" "$1" end "$2" 2>/dev/null | tail -n 1)
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}
page=$(page_20mb)
read -r ours_key ours_undo < <(keys_best ours "$page")
read -r ref_key ref_undo < <(keys_best ref "$page")
report typing-20mb "$ours_key" "$ref_key" us
report typing-20mb-undo "$ours_undo" "$ref_undo" us

line=$out/line-5mb.html
[ -f "$line" ] || "$build/bin/bench_keys" line "$line" 5
report open-5mb-one-line "$(line_best ours "$line")" "$(line_best ref "$line")" ms
