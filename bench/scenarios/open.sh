# open-20mb-time, open-20mb-rss: opening the page through the workspace into a SourceEditor,
# against a bare QScintilla window given the same text.
open_best() {
    local best_ms= best_kb= ms kb
    for _ in $(seq "$runs"); do
        read -r ms kb < <("$build/bin/bench_open" "$1" "$2")
        if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
        if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
    done
    echo "$best_ms $best_kb"
}
page=$(page_20mb)
read -r ours_ms ours_kb < <(open_best ours "$page")
read -r ref_ms ref_kb < <(open_best ref "$page")
report open-20mb-time "$ours_ms" "$ref_ms" ms
report open-20mb-rss "$((ours_kb / 1024))" "$((ref_kb / 1024))" MB

# open-20mb-utf8-time: the same page as UTF-8, against a bare QScintilla window given its text.
page_utf8=$out/page-20mb-utf8.html
[ -f "$page_utf8" ] || iconv -f WINDOWS-1251 -t UTF-8 "$page" >"$page_utf8"
read -r ours_ms ours_kb < <(open_best ours "$page_utf8")
read -r ref_ms ref_kb < <(open_best ref-utf8 "$page_utf8")
report open-20mb-utf8-time "$ours_ms" "$ref_ms" ms
