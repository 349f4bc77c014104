# preview-refresh-1mb: from "Обновить" until the page is complete again, on a 1 MB page shown in the
# preview, against a bare QWebEngineView reloading the same file. Needs a display.
page1=$out/page-1mb.html
[ -f "$page1" ] || "$build/bin/bench_gen" "$page1" 1
refresh_measure() {
    "$build/bin/bench_preview_refresh" "$1" "$page1" 2>/dev/null | tail -n 1
}
if [ -n "${DISPLAY:-}" ]; then
    ours=$(QT_QPA_PLATFORM=xcb refresh_measure ours)
    ref=$(QT_QPA_PLATFORM=xcb refresh_measure ref)
else
    ours=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/bench_preview_refresh" ours "$page1" 2>/dev/null | tail -n 1)
    ref=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/bench_preview_refresh" ref "$page1" 2>/dev/null | tail -n 1)
fi
report preview-refresh-1mb "$ours" "$ref" ms
