# Shared by the scenario scripts of bench/run. Provides $build (the Release build), $out (inputs
# and scratch files), $runs, and the helpers below.

# ratio A B -> A/B with two decimals
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# report NAME OURS REF UNIT -> the one line every scenario prints
report() { echo "$1 ours=$2$4 ref=$3$4 ratio=$(ratio "$2" "$3")"; }

# millis CMD... -> wall time of one run of CMD in milliseconds (output discarded)
millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# best_millis CMD... -> the fastest of $runs runs
best_millis() {
    local best= t
    for _ in $(seq "$runs"); do
        t=$(millis "$@")
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}

# page_20mb -> path of the generated 20 MB Windows-1251 HTML page
page_20mb() {
    [ -f "$out/page-20mb.html" ] || "$build/bin/bench_gen" "$out/page-20mb.html" 20
    echo "$out/page-20mb.html"
}

# text_100mb -> path of the generated 100 MB Windows-1251 text
text_100mb() {
    [ -f "$out/text-100mb.txt" ] || "$build/bin/bench_gen" "$out/text-100mb.txt" 100
    echo "$out/text-100mb.txt"
}
