#!/usr/bin/env bash
# startup_measure.sh BUILD RUNS [editable] -> "ours ref": best start-up times in ms (needs a display).
# Without "editable": until the first page is shown in the preview, against a bare window with one
# QScintilla and one QtWebEngine view. With it: until the first document is on screen and takes
# keys, against a bare window with one QScintilla.
set -euo pipefail
build=$1
runs=$2
mode=${3:-page}
once() {
    local start ready
    start=$(date +%s%3N)
    ready=$("$@" 2>/dev/null | tail -n 1)
    echo $((ready - start))
}
best() {
    local b= t
    for _ in $(seq "$runs"); do
        t=$(once "$@")
        if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
    done
    echo "$b"
}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export XDG_CONFIG_HOME=$profile XDG_STATE_HOME=$profile/state QT_QPA_PLATFORM=xcb
if [ "$mode" = editable ]; then
    export TESSAMARK_REPORT_EDITABLE=1
    echo "$(best "$build/bin/tessamark") $(best "$build/bin/bench_startup_editor_ref" "$build/bin/default.html")"
else
    export TESSAMARK_REPORT_READY=1
    echo "$(best "$build/bin/tessamark") $(best "$build/bin/bench_startup_ref" "$build/bin/default.html")"
fi
