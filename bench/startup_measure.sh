#!/usr/bin/env bash
# startup_measure.sh BUILD RUNS -> "ours ref": best start-up times in ms (needs a display).
set -euo pipefail
build=$1
runs=$2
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
export XDG_CONFIG_HOME=$profile TESSAMARK_REPORT_READY=1 QT_QPA_PLATFORM=xcb
echo "$(best "$build/bin/tessamark") $(best "$build/bin/bench_startup_ref" "$build/bin/default.html")"
