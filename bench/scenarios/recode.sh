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
# recode-document-20mb: "Кодировка › Windows 1251 › KOI8" on the 20 MB page open in the editor (text
# taken from the editor and put back), against iconv on the same file.
page=$(page_20mb)
document_ms=
for _ in $(seq "$runs"); do
    ms=$("$build/bin/bench_recode_document" "$page" 2>/dev/null)
    if [ -z "$document_ms" ] || [ "$ms" -lt "$document_ms" ]; then document_ms=$ms; fi
done
page_iconv_ms=$(best_millis iconv -f CP1251 -t KOI8-R "$page")
report recode-document-20mb "$document_ms" "$page_iconv_ms" ms
