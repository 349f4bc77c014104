# scan-20k: "Создать новый проект" over a generated site of 20,000 files in 500 folders (the scan,
# the tree and the project's files written; measured inside the program around the work), against
# `find DIR -type f` over the same folder (the whole command).
site=$out/site-20k
[ -d "$site" ] || "$build/bin/bench_scan" gen "$site"
scan_ms=
for _ in $(seq "$runs"); do
    ms=$("$build/bin/bench_scan" run "$site" "$out/projects-20k" 2>/dev/null)
    if [ -z "$scan_ms" ] || [ "$ms" -lt "$scan_ms" ]; then scan_ms=$ms; fi
done
find_ms=$(best_millis find "$site" -type f)
report scan-20k "$scan_ms" "$find_ms" ms
