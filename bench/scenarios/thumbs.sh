# thumbs-500: thumbnails of 500 generated JPEG pictures of 2000x1500 through the picture panel's
# model, until the last has arrived, against a bare loop of QImageReader with setScaledSize over
# the same files on as many threads. thumbs-500-first: when the first thumbnail was there, against
# 5% of our own total (the goal: ratio at most 1).
pictures=$out/pictures-500
[ -d "$pictures" ] || "$build/bin/bench_thumbs" gen "$pictures"
thumbs_best() {
    local best= best_first= ms first
    for _ in $(seq "$runs"); do
        read -r ms first < <("$build/bin/bench_thumbs" "$1" "$pictures" 2>/dev/null)
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms best_first=$first; fi
    done
    echo "$best $best_first"
}
read -r ours_ms ours_first < <(thumbs_best ours)
read -r ref_ms _ < <(thumbs_best ref)
report thumbs-500 "$ours_ms" "$ref_ms" ms
report thumbs-500-first "$ours_first" "$(awk -v t="$ours_ms" 'BEGIN { printf "%d", t * 0.05 }')" ms
