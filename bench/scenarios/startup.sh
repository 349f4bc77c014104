# startup-to-window: from process start until the main window shows default.html in the preview,
# against a bare window with one QScintilla and one QtWebEngine view showing the same file.
if [ -n "${DISPLAY:-}" ]; then
    read -r ours ref < <("$root/bench/startup_measure.sh" "$build" "$runs")
else
    read -r ours ref < <(xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/startup_measure.sh" "$build" "$runs")
fi
report startup-to-window "$ours" "$ref" ms
