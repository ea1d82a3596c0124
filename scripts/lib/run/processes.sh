# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Waiting for a program the script started to end, and how it ended.

source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Whether process $1 has ended.
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits up to $2 seconds for the script's child process $1 to end. Succeeds when it ended with
# status 0; otherwise says on stderr that it still runs (it is left running) or how it ended.
wait_for_exit() {
    local pid=$1 seconds=$2 status=0
    if ! wait_until "$seconds" process_ended "$pid"; then
        echo "process $pid still runs after ${seconds}s" >&2
        return 1
    fi
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || echo "process $pid ended with status $status" >&2
    return "$status"
}

# Waits for program $1 ($2 names it) to end: fails when it still runs after 20 seconds, and
# complains unless it ended with status 0.
expect_ended() {
    wait_until 20 process_ended "$1" || fail "$2 still runs"
    local status=0
    wait "$1" || status=$?
    [ "$status" = 0 ] || complain "$2 ended with status $status"
}
