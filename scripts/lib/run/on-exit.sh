# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Cleanup for scripts: `on_exit COMMAND` runs COMMAND when the script ends, after the commands
# registered later (newest first), each whether or not the others succeed. A plain `trap … EXIT`
# would replace whatever another helper registered; an EXIT trap the script set itself before
# the first on_exit is kept and runs last.

# Sourced again (each helper sources it), it keeps what was registered before.
[ -n "${_on_exit_commands+set}" ] || _on_exit_commands=()

on_exit() {
    local command=$1 current
    current=$(trap -p EXIT)
    if [ "$current" != "trap -- '_run_on_exit_commands' EXIT" ]; then
        if [ -n "$current" ]; then
            eval "set -- $current" # trap -- 'COMMAND' EXIT
            _on_exit_commands+=("$3")
        fi
        trap _run_on_exit_commands EXIT
    fi
    _on_exit_commands+=("$command")
}

_run_on_exit_commands() {
    local i
    for ((i = ${#_on_exit_commands[@]} - 1; i >= 0; i--)); do
        eval "${_on_exit_commands[$i]}" || true
    done
}
