# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# How a check reports a fault, the same in every script. Messages go to stderr, each led by
# check_name (set it once at the top; the script's file name otherwise).
#   fail MESSAGE       a fault after which nothing further can be checked: the script ends (status 1)
#   complain MESSAGE   a fault that leaves the rest worth checking: counted in faults, and the
#                      script goes on; end_if_complained at the end fails it
#   on_fault COMMAND   COMMAND shows more about a fault (a program's log) when fail ends the script
# In a command substitution, fail ends only that subshell; the caller's `|| fail` or set -e ends
# the script.

# Sourced again (each helper sources what it uses), it keeps the count and the reports.
[ -n "${faults+set}" ] || faults=0
[ -n "${_fault_reports+set}" ] || _fault_reports=()

complain() {
    echo "${check_name:-$(basename "$0" .sh)}: $*" >&2
    faults=$((faults + 1))
}

fail() {
    local report
    complain "$*"
    for report in "${_fault_reports[@]}"; do
        eval "$report" >&2 || true
    done
    exit 1
}

on_fault() {
    _fault_reports+=("$1")
}

# Ends the script with status 1 if complain reported a fault, saying how many.
end_if_complained() {
    [ "$faults" -eq 0 ] && return 0
    echo "${check_name:-$(basename "$0" .sh)}: $faults faults" >&2
    exit 1
}
