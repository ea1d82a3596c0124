# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The steps of a test command: each runs even when one before it failed, says how long it took,
# and is listed with its time in the summary at the end. A step runs in the foreground (`step`)
# or, when its work does not meet the steps beside it, in the background (`start_steps` and
# `record_step`, then `finish_step`), its output kept until it is finished. Source it after
# scripts/lib/on-exit.sh.

_step_names=()
_step_results=()
_step_seconds=()
_steps_started=$SECONDS
_step_logs=$(mktemp -d) || exit 1
on_exit 'rm -rf "$_step_logs"'

# Prints $1 seconds as minutes and seconds.
_step_time() {
    if [ "$1" -ge 60 ]; then
        printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
    else
        printf '%d s' "$1"
    fi
}

_step_done() {
    local name=$1 status=$2 seconds=$3
    _step_names+=("$name")
    _step_seconds+=("$seconds")
    if [ "$status" -eq 0 ]; then
        _step_results+=(passed)
        echo "=== $name: passed in $(_step_time "$seconds")"
    else
        _step_results+=(FAILED)
        echo "=== FAILED: $name (after $(_step_time "$seconds"))"
    fi
}

# step NAME COMMAND...: runs COMMAND as the step NAME.
step() {
    local name=$1 started=$SECONDS status=0
    shift
    echo "=== $name"
    "$@" || status=$?
    _step_done "$name" "$status" $((SECONDS - started))
    return "$status"
}

_step_file() { echo "$_step_logs/${1//[^A-Za-z0-9]/-}"; }

# record_step NAME COMMAND...: in a background chain (start_steps), runs COMMAND as the step
# NAME, keeping its output and result for finish_step.
record_step() {
    local name=$1 file started=$SECONDS status=0
    shift
    file=$(_step_file "$name")
    "$@" >"$file.log" 2>&1 || status=$?
    echo "$status $((SECONDS - started))" >"$file.result"
    return "$status"
}

# start_steps [-n NICENESS] FUNCTION NAME...: runs FUNCTION in the background, at a lower
# priority than the steps in the foreground (niceness 10 unless given), as the steps NAME...,
# which it runs in turn with record_step. Their output is shown when finish_step is called for
# each.
start_steps() {
    local niceness=10 function name
    if [ "$1" = -n ]; then
        niceness=$2
        shift 2
    fi
    function=$1
    shift
    (
        renice -n "$niceness" -p "$BASHPID" >/dev/null
        "$function"
    ) &
    for name in "$@"; do
        echo $! >"$(_step_file "$name").pid"
    done
    local IFS=,
    echo "=== started in the background: $*"
}

# finish_step NAME: waits for the background step NAME, shows its output and its time; a step
# its chain did not reach failed.
finish_step() {
    local name=$1 file status seconds
    file=$(_step_file "$name")
    wait "$(cat "$file.pid")" 2>/dev/null || true
    echo "=== $name (in the background)"
    if { read -r status seconds <"$file.result"; } 2>/dev/null; then
        cat "$file.log"
    else
        echo "not run: a step before it in the background failed"
        status=1 seconds=0
    fi
    _step_done "$name" "$status" "$seconds"
    return "$status"
}

# skip_step NAME REASON: the step NAME could not run, which fails it.
skip_step() {
    echo "=== $1"
    echo "not run: $2"
    _step_done "$1" 1 0
}

# Lists every step with its result and time, then the total; fails when a step failed.
steps_summary() {
    local i failed=0
    echo
    echo "Steps:"
    for i in "${!_step_names[@]}"; do
        printf '  %-7s %-40s %s\n' "${_step_results[$i]}" "${_step_names[$i]}" \
            "$(_step_time "${_step_seconds[$i]}")"
        [ "${_step_results[$i]}" = passed ] || failed=$((failed + 1))
    done
    echo "total: $(_step_time $((SECONDS - _steps_started)))"
    echo "steps: $((${#_step_names[@]} - failed)) passed, $failed failed"
    [ "$failed" -eq 0 ]
}

_kill_tree() {
    local child
    for child in $(pgrep -P "$1"); do
        _kill_tree "$child"
    done
    kill "$1" 2>/dev/null
}

# stop_background_steps: stops every background chain and what it started, for a run that ends
# early.
stop_background_steps() {
    local file
    for file in "$_step_logs"/*.pid; do
        [ -e "$file" ] && _kill_tree "$(cat "$file")"
    done
    return 0
}
