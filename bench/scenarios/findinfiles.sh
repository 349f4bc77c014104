# find-in-files-20k: "Найти в файлах..." with a regular expression over the generated site of
# 20,000 files in 500 folders (the one scan-20k uses), until the last result is listed, against
# `grep -rnE` with the same expression over the same folder. Both must count the same lines with
# a match; a difference is reported on stderr.
site=$out/site-20k
[ -d "$site" ] || "$build/bin/bench_scan" gen "$site"
expression='<p>[a-z]+</p>'
find_best=
for _ in $(seq "$runs"); do
    read -r ms lines < <("$build/bin/bench_findinfiles" "$site" "$expression" 2>/dev/null)
    if [ -z "$find_best" ] || [ "$ms" -lt "$find_best" ]; then find_best=$ms; fi
done
grep_run() { LC_ALL=C grep -rnE "$expression" "$site"; }
grep_ms=$(best_millis grep_run)
grep_lines=$(grep_run | wc -l)
[ "$lines" = "$grep_lines" ] || echo "find-in-files-20k: $lines lines with a match, grep $grep_lines" >&2
report find-in-files-20k "$find_best" "$grep_ms" ms
