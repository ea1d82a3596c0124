# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Runs the checks of one folder of scripts/checks/, for its runner: all of them, or the ones named
# (10-calculator or 10-calculator.sh). Each check gets the build folder as its argument; one that
# fails fails the run, and the others still run. Each says how long it took. A check that hangs
# is stopped after CHECK_TIME_LIMIT seconds (default 600: ten times what the slowest takes under
# load) and fails, so that one hang cannot hold up the whole run.

# run_check_folder FOLDER BUILD [CHECK...]
run_check_folder() {
    local folder=$1 build=$2 name check status=0 started result
    shift 2
    local checks=()
    for name in "$@"; do
        check=$folder/${name%.sh}.sh
        [ -e "$check" ] || { echo "no check $check" >&2; return 2; }
        checks+=("$check")
    done
    [ ${#checks[@]} -gt 0 ] || checks=("$folder"/*.sh)
    for check in "${checks[@]}"; do
        echo "== $check"
        started=$SECONDS
        result=0
        timeout --kill-after=20 "${CHECK_TIME_LIMIT:-600}" bash "$check" "$build" || result=$?
        if [ $result -eq 0 ]; then
            echo "== $(basename "$check" .sh): passed in $((SECONDS - started)) s"
        else
            status=1
            if [ $result -eq 124 ]; then
                echo "FAILED: $check (stopped after $((SECONDS - started)) s: it took too long)"
            else
                echo "FAILED: $check (after $((SECONDS - started)) s)"
            fi
        fi
    done
    return $status
}
