# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The steps of a test command: each runs even when one before it failed, says how long it took,
# and is listed with its time in the summary at the end. A step runs in the foreground (`step`)
# or, when its work does not meet the steps beside it, in a lane of steps in the background
# (`start_lane`, then `finish_lane`), its output kept until the lane is finished.

source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"

_step_names=()
_step_results=()
_step_seconds=()
declare -A _lane_steps=() _lane_pids=()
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

# Runs COMMAND... as the step NAME ($1) of a lane, keeping its output and result for finish_lane.
_record_step() {
    local name=$1 file started=$SECONDS status=0
    shift
    file=$(_step_file "$name")
    "$@" >"$file.log" 2>&1 || status=$?
    echo "$status $((SECONDS - started))" >"$file.result"
    return "$status"
}

# start_lane [-n NICENESS] LANE NAME COMMAND [NAME COMMAND...]: runs the steps NAME..., each its
# COMMAND (a function or a program, one word), one after the other in the background, at a lower
# priority than the steps in the foreground (niceness 10 unless given); the first that fails ends
# the lane. Their output is shown by finish_lane LANE.
start_lane() {
    local niceness=10 lane names=() commands=()
    if [ "$1" = -n ]; then
        niceness=$2
        shift 2
    fi
    lane=$1
    shift
    while [ $# -ge 2 ]; do
        names+=("$1")
        commands+=("$2")
        shift 2
    done
    _lane_steps[$lane]=$(printf '%s\n' "${names[@]}")
    (
        renice -n "$niceness" -p "$BASHPID" >/dev/null
        for i in "${!names[@]}"; do
            _record_step "${names[$i]}" "${commands[$i]}" || break
        done
    ) &
    _lane_pids[$lane]=$!
    local IFS=,
    echo "=== started in the background: ${names[*]}"
}

# finish_lane LANE: waits for the lane, then shows each of its steps with its output and time; a
# step the lane did not reach failed. Fails when a step failed.
finish_lane() {
    local lane=$1 name file status seconds failed=0
    wait "${_lane_pids[$lane]}" 2>/dev/null || true
    while IFS= read -r name; do
        file=$(_step_file "$name")
        echo "=== $name (in the background)"
        if { read -r status seconds <"$file.result"; } 2>/dev/null; then
            cat "$file.log"
        else
            echo "not run: a step before it in the background failed"
            status=1 seconds=0
        fi
        _step_done "$name" "$status" "$seconds"
        [ "$status" -eq 0 ] || failed=1
    done <<<"${_lane_steps[$lane]}"
    return "$failed"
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

# stop_lanes: stops every lane and what it started, for a run that ends early.
stop_lanes() {
    local pid
    for pid in "${_lane_pids[@]}"; do
        _kill_tree "$pid"
    done
    return 0
}
