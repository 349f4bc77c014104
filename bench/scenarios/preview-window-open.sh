# preview-window-open: from F7 until both engines of the separate preview window show the 1 MB
# page, the document already previewed in the main window; against a bare QWebEngineView and a
# bare WebKitGTK window loading the same file one after the other. Needs a display and WebKitGTK.
page1=$out/page-1mb.html
[ -f "$page1" ] || "$build/bin/bench_gen" "$page1" 1
window_measure() {
    if [ -n "${DISPLAY:-}" ]; then
        QT_QPA_PLATFORM=xcb "$build/bin/bench_preview_window" "$1" "$page1" "$runs" 2>/dev/null | tail -n 1
    else
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
            "$build/bin/bench_preview_window" "$1" "$page1" "$runs" 2>/dev/null | tail -n 1
    fi
}
if [ -x "$build/bin/bench_preview_window" ]; then
    ours=$(window_measure ours)
    ref=$(window_measure ref)
    report preview-window-open "$ours" "$ref" ms
else
    echo "preview-window-open: skipped (built without WebKitGTK)" >&2
fi
