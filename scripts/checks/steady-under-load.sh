#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Shows that the tests and checks fail only for a fault: runs them again and again while both
# cores are kept busy (stress-ng --cpu 2, installed when missing), and prints, for each part, how
# many runs passed and how long they took.
#   ctest        every CTest test repeated until it fails, up to 20 times (ctest --repeat)
#   functions    each test function alone (scripts/checks/functions-alone.sh), twice
#   windows      each real-window check 5 times: every check of scripts/checks/xvfb/ and
#                scripts/checks/window-manager/ by itself, and the screenshots
# Usage: scripts/checks/steady-under-load.sh [build folder, default build] [part...] (all three
# parts by default). Build first (bash scripts/build.sh). Takes about three quarters of an hour.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
build=${1:-build}
shift || true
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(ctest functions windows)
source scripts/lib/run/on-exit.sh
source scripts/lib/run/packages.sh
source scripts/lib/run/runtime-folder.sh
install_packages stress-ng || exit 1
use_private_runtime_folder || exit 1
logs=$build/under-load
mkdir -p "$logs"

stress-ng --cpu 2 --quiet &
load=$!
on_exit 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null'

figures=()
# run_times NAME TIMES COMMAND...: runs COMMAND TIMES times, its output to the log folder, and
# notes how many runs passed and the slowest.
run_times() {
    local name=$1 times=$2 i passed=0 slowest=0 started seconds log
    shift 2
    for ((i = 1; i <= times; i++)); do
        log="$logs/${name//[^A-Za-z0-9]/-}.$i.log"
        started=$SECONDS
        if "$@" >"$log" 2>&1; then
            passed=$((passed + 1))
        else
            echo "FAILED under load: $name, run $i (see $log)"
            tail -n 20 "$log"
        fi
        seconds=$((SECONDS - started))
        [ "$seconds" -le "$slowest" ] || slowest=$seconds
    done
    figures+=("$(printf '%-44s %2d of %2d passed, slowest %d s' "$name" "$passed" "$times" "$slowest")")
    echo "${figures[-1]}"
    [ "$passed" -eq "$times" ]
}

status=0
for part in "${parts[@]}"; do
    case $part in
    ctest)
        run_times "ctest --repeat until-fail:20" 1 \
            ctest --test-dir "$build" --output-on-failure --parallel 2 --repeat until-fail:20 \
            || status=1
        ;;
    functions)
        run_times "each test function alone" 2 bash scripts/checks/functions-alone.sh "$build" \
            || status=1
        ;;
    windows)
        for check in scripts/checks/xvfb/*.sh; do
            run_times "xvfb/$(basename "$check" .sh)" 5 \
                bash scripts/checks/xvfb.sh "$build" "$(basename "$check")" || status=1
        done
        for check in scripts/checks/window-manager/*.sh; do
            run_times "window-manager/$(basename "$check" .sh)" 5 \
                bash scripts/checks/window-manager.sh "$build" "$(basename "$check")" || status=1
        done
        run_times "screenshots" 5 bash scripts/screenshots.sh "$build" "$build/screenshots" \
            || status=1
        ;;
    *)
        echo "no part $part (ctest, functions or windows)" >&2
        exit 2
        ;;
    esac
done

echo
echo "Under load (stress-ng --cpu 2, $(nproc) cores), $(date -u '+%Y-%m-%d'):"
printf '  %s\n' "${figures[@]}"
exit $status
