# The fuzzers, the sanitizers and clang-tidy, for ./check.

use_sanitizers() {
    install_missing "${sanitizer_packages[@]}"
    # Like any other, this allocator may refuse what a damaged picture asks for.
    export ASAN_OPTIONS=allocator_may_return_null=1
    export UBSAN_OPTIONS=print_stacktrace=1
}

check_sanitized() {
    use_sanitizers
    build sanitize
    run_tests build/sanitize "$@"
}

# run_fuzzer <name> [seconds]: for so long, going on from what earlier runs have found. Without a
# time it makes a short run from the seeds alone, the same each time.
run_fuzzer() {
    local name=$1 work=build/sanitize/fuzz/$1 how
    mkdir -p "$work/corpus"
    if (($# > 1)); then
        how=(-max_total_time="$2" "$work/corpus" "fuzz/seeds/$name")
    else
        # Hints from comparisons would bring in addresses, which differ from run to run.
        how=(-runs=20000 -seed=1 -use_cmp=0 -seed_inputs="$(printf '%s,' "fuzz/seeds/$name"/*)")
    fi
    if "${work}_fuzzer" -max_len=1024 -artifact_prefix="$work/" "${how[@]}" >"$work/log" 2>&1; then
        echo "$name: $(tail -n 1 "$work/log")"
    else
        tail -n 60 "$work/log"
        return 1
    fi
}

# check_fuzzers [seconds]
check_fuzzers() {
    local seeds runs=() run status=0
    use_sanitizers
    build sanitize fuzzers
    for seeds in fuzz/seeds/*; do
        run_fuzzer "${seeds##*/}" "$@" &
        runs+=($!)
    done
    for run in "${runs[@]}"; do
        wait "$run" || status=1
    done
    return $status
}

# check_tidy [path...]
check_tidy() {
    install_missing "${tidy_packages[@]}"
    cmake --preset default --log-level=WARNING
    run-clang-tidy-22 -quiet -p build -source-filter="$PWD/(src|tests|bench)/.*" "$@"
}
