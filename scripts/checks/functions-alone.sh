#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Runs every test function of every built test by itself (build/tests/tst_x function), two at a
# time, in the environment CTest gives the tests, to find a function that passes only after
# others have run. Prints each function that fails alone; succeeds when none does.
# Usage: scripts/checks/functions-alone.sh [build folder, default build] [test...]
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
build=${1:-build}
shift || true
tests=("$@")
source scripts/lib/run/on-exit.sh
source scripts/lib/run/runtime-folder.sh
use_private_runtime_folder || exit 1
results=$(mktemp -d) || exit 1
on_exit 'rm -rf "$results"'

[ ${#tests[@]} -gt 0 ] || tests=("$build"/tests/tst_*)
runs=()
for test in "${tests[@]}"; do
    [ -x "$test" ] || test=$build/tests/$test
    [ -x "$test" ] || { echo "no test $test" >&2; exit 2; }
    functions=$(QT_QPA_PLATFORM=offscreen "$test" -functions 2>/dev/null | sed -n 's/()$//p')
    [ -n "$functions" ] || { echo "$(basename "$test") lists no test functions" >&2; exit 2; }
    for function in $functions; do
        runs+=("$test $function")
    done
done

# Runs test $1's function $2 alone; on a failure, leaves what it said in the results folder.
run_alone() {
    local output
    if ! output=$(QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 timeout 300 "$1" "$2" 2>&1); then
        printf 'FAILED alone: %s %s\n%s\n' "$(basename "$1")" "$2" \
            "$(grep -E '^(FAIL!|QFATAL|   Loc:)' <<<"$output" | head -n 6)" \
            >"$results/$(basename "$1").$2.failed"
    fi
}

running=0
for run in "${runs[@]}"; do
    if [ "$running" -ge 2 ]; then
        wait -n
        running=$((running - 1))
    fi
    # shellcheck disable=SC2086 # a test and a function
    run_alone $run &
    running=$((running + 1))
done
wait

failures=("$results"/*.failed)
if [ -e "${failures[0]}" ]; then
    cat "${failures[@]}"
    echo "${#failures[@]} of ${#runs[@]} test functions failed alone"
    exit 1
fi
echo "every test function passed alone (${#runs[@]} of them, two at a time)"
