#!/usr/bin/env bash
# Runs every test function of every built test by itself (build/tests/tst_x function), in the
# environment CTest gives the tests, to find a function that passes only after others have run.
# Prints each function that fails alone; succeeds when none does.
# Usage: scripts/test-functions-alone.sh [build folder, default build] [test...]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
tests=("$@")
# Without a desktop session Qt falls back to a runtime folder of its own in /tmp, which would
# outlast the run.
source scripts/lib/on-exit.sh
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
    export XDG_RUNTIME_DIR
    on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
fi
[ ${#tests[@]} -gt 0 ] || tests=("$build"/tests/tst_*)
failed=0
for test in "${tests[@]}"; do
    [ -x "$test" ] || test=$build/tests/$test
    [ -x "$test" ] || { echo "no test $test" >&2; exit 2; }
    for function in $(QT_QPA_PLATFORM=offscreen "$test" -functions 2>/dev/null | sed -n 's/()$//p'); do
        if ! output=$(QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 timeout 300 "$test" "$function" 2>&1); then
            failed=1
            echo "FAILED alone: $(basename "$test") $function"
            grep -E '^(FAIL!|QFATAL|   Loc:)' <<<"$output" | head -n 6
        fi
    done
done
[ "$failed" -eq 0 ] && echo "every test function passed alone"
