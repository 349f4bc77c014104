# recode-core-100mb: the recoding table on the 100 MB Windows-1251 text, against iconv on the same
# file (iconv's figure is the whole command). detect-100mb: code page detection on that text,
# against the core recoding. Our figures are measured inside the program around the work only.
recode_best() {
    local best= ms
    for _ in $(seq "$runs"); do
        ms=$("$build/bin/bench_recode" "$1" "$2" 2>/dev/null)
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}
text=$(text_100mb)
recode_ms=$(recode_best recode "$text")
iconv_ms=$(best_millis iconv -f CP1251 -t KOI8-R "$text")
report recode-core-100mb "$recode_ms" "$iconv_ms" ms
detect_ms=$(recode_best detect "$text")
report detect-100mb "$detect_ms" "$recode_ms" ms
