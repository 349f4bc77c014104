# replace-all-20mb: "Заменить все" of the font clean-up and of runs of spaces through the search
# engine on a SourceEditor, against sed -E making the same two substitutions on the same file.
# replace-all-20mb-dense: the same over a copy of the page given a font tag and a run of spaces
# in every paragraph, so that the figure covers tens of thousands of matches.
# Both sides must remove the same number of characters (one byte each in Windows-1251); a
# difference is reported on stderr, as a figure for a wrong result would mean nothing.
replace_best() {
    local best= ms removed
    for _ in $(seq "$runs"); do
        read -r ms removed < <("$build/bin/bench_replace" 2>/dev/null "$1" \
            '<(F|f)(O|o)(N|n)(T|t)([^>]*>)' '' '" "{2,}' ' ')
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best $removed"
}
sed_replace() {
    LC_ALL=C sed -E -e 's/<(F|f)(O|o)(N|n)(T|t)([^>]*>)//g' -e 's/ {2,}/ /g' "$1" >"$out/replace-sed.html"
}
replace_scenario() {
    local ours removed ref expected
    read -r ours removed < <(replace_best "$2")
    ref=$(best_millis sed_replace "$2")
    expected=$(($(stat -c %s "$2") - $(stat -c %s "$out/replace-sed.html")))
    [ "$removed" = "$expected" ] || echo "$1: removed $removed characters, sed $expected" >&2
    report "$1" "$ours" "$ref" ms
}

page=$(page_20mb)
replace_scenario replace-all-20mb "$page"

dense="$out/page-20mb-dense.html"
[ -f "$dense" ] || LC_ALL=C sed -E 's/<p class="([^"]*)">/<FONT color="#\1">  <p class="\1">   /' "$page" >"$dense"
replace_scenario replace-all-20mb-dense "$dense"
