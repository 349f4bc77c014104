# tidy-1mb, tidy-20mb: "Проверить документ на ошибки" on the generated pages open in the main window,
# from the command until the report is listed, against the same tidy command line run from the
# shell on the same file. tidy-20mb-messages: the same over a copy of the 20 MB page given an image
# without "alt" in every paragraph, so that the report lists a warning for each of them.
# tidy-20mb-stall: the longest the event loop went without a turn during the 20 MB check (the
# window repaints on those turns), against a bare event loop awaiting the same tidy process.
tidy_ref() {
    (cd "$out" && best_millis tidy -raw -errors -f tidy-ref.log "$1")
}
tidy_bench() {
    if [ -n "${DISPLAY:-}" ]; then
        QT_QPA_PLATFORM=xcb "$build/bin/bench_tidy" "$@" 2>/dev/null | tail -n 1
    else
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/bench_tidy" "$@" 2>/dev/null |
            tail -n 1
    fi
}
# tidy_scenario NAME FILE -> the report line; sets tidy_stall and tidy_rows
tidy_scenario() {
    local ms ref
    read -r ms tidy_stall tidy_rows < <(tidy_bench ours "$2" "$runs")
    ref=$(tidy_ref "$2")
    report "$1" "$ms" "$ref" ms
}

page1=$out/page-1mb.html
[ -f "$page1" ] || "$build/bin/bench_gen" "$page1" 1
page20=$(page_20mb)
noalt="$out/page-20mb-noalt.html"
[ -f "$noalt" ] || LC_ALL=C sed -E 's/<\/p>/<img src="i.png"><\/p>/' "$page20" >"$noalt"

tidy_scenario tidy-1mb "$page1"
tidy_scenario tidy-20mb "$page20"
read -r _ ref_stall _ < <(tidy_bench ref "$page20" "$runs")
report tidy-20mb-stall "$tidy_stall" "$ref_stall" ms
tidy_scenario tidy-20mb-messages "$noalt"
echo "tidy-20mb-messages: $tidy_rows rows listed, longest stall ${tidy_stall}ms" >&2
