# complete-20mb: the attribute list opened inside a start tag near the end of the 20 MB page, against
# QScintilla's own autoCompleteFromAPIs over the same words on a bare control with the same text.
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
