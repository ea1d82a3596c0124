# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Waiting for a condition instead of sleeping for a guessed time: a loaded machine may take longer.

# Runs COMMAND... every tenth of a second until it succeeds, for up to $1 seconds; fails when it
# never did. COMMAND may be one of the script's functions: it runs in the script's own shell, and
# what its successful run prints is the output (`id=$(wait_until 10 find_window)`).
wait_until() {
    # Names of their own: COMMAND sees the caller's variables, and may set some.
    local _wait_now _wait_deadline
    _wait_now=${EPOCHREALTIME//[!0-9]/} # microseconds; the decimal point follows the locale
    _wait_deadline=$((10#$_wait_now + $1 * 1000000))
    shift
    until "$@"; do
        _wait_now=${EPOCHREALTIME//[!0-9]/}
        ((10#$_wait_now < _wait_deadline)) || return 1
        sleep 0.1
    done
}

# Runs COMMAND... until it prints the same twice running, some tenths of a second apart (a
# drawing has settled), for up to $1 seconds, and prints what it printed last.
wait_until_steady() {
    local _steady_seconds=$1
    shift
    _steady_output=$("$@")
    wait_until "$_steady_seconds" _prints_the_same "$@" || true
    printf '%s\n' "$_steady_output"
}

_prints_the_same() {
    local before=$_steady_output
    sleep 0.2
    _steady_output=$("$@")
    [ "$_steady_output" = "$before" ]
}
