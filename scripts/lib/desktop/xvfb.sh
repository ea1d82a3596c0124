# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# An X server of the script's own: start_xvfb starts Xvfb and exports DISPLAY; the server ends
# with the script (register further cleanups with on_exit, scripts/lib/run/on-exit.sh, not with
# `trap … EXIT`, which would leave the server running).

source "$(dirname "${BASH_SOURCE[0]}")/../run/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/processes.sh"

# Starts Xvfb on a free display at 96 dpi and exports DISPLAY and XVFB_PID. The server picks the
# display itself and writes its number once it accepts clients (-displayfd), so two servers
# starting at once never take the same one.
start_xvfb() {
    local ready
    ready=$(mktemp) || return 1
    # -noreset: by default the server resets when its last client leaves, and a program that
    # connects during the reset fails to start.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$ready" \
        >/dev/null 2>&1 &
    XVFB_PID=$!
    on_exit 'kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null'
    if wait_until 10 _xvfb_ready_or_ended "$ready" && _xvfb_ready "$ready"; then
        rm -f "$ready"
        export DISPLAY=":$_xvfb_display"
        return 0
    fi
    rm -f "$ready"
    echo "Xvfb did not start" >&2
    return 1
}

# Whether the server has written its display number, a whole line, to file $1; sets
# _xvfb_display to it.
_xvfb_ready() {
    read -r _xvfb_display <"$1" && [[ $_xvfb_display =~ ^[0-9]+$ ]]
}

_xvfb_ready_or_ended() {
    _xvfb_ready "$1" || process_ended "$XVFB_PID"
}
