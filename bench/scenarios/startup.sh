# startup-to-editable: from process start until the main window shows default.html in the editor,
# painted and taking keys, against a bare window with one QScintilla showing the same file.
# startup-to-window: until the page is shown in the preview, against a bare window with one
# QScintilla and one QtWebEngine view showing the same file.
measure_startup() {
    if [ -n "${DISPLAY:-}" ]; then
        "$root/bench/startup_measure.sh" "$build" "$runs" "$1"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/startup_measure.sh" "$build" "$runs" "$1"
    fi
}
read -r ours ref < <(measure_startup editable)
report startup-to-editable "$ours" "$ref" ms
read -r ours ref < <(measure_startup page)
report startup-to-window "$ours" "$ref" ms
