# inspector-load: the CSS and HTML lists of the Russian folder read into the inspector's tree,
# against a bare tree widget filled with the same lines read as plain text.
inspector_load_best() {
    local best= t
    for _ in $(seq "$runs"); do
        t=$("$build/bin/bench_inspector" load "$1" "$root/data/Inspector/Russian" 2>/dev/null | tail -n 1)
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}
report inspector-load "$(inspector_load_best ours)" "$(inspector_load_best ref)" us
