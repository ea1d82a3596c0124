# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Shared helpers for scripts that drive real windows under Xvfb. Source it, then call start_xvfb.
# Register cleanups with on_exit (scripts/lib/on-exit.sh) rather than `trap … EXIT`, which would
# leave the server running.

source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# ImageMagick's import is told to be -silent: otherwise it rings the X bell, which the Windows
# checks count as the programs' beeps.

# Starts Xvfb on a free display at 96 dpi and exports DISPLAY and XVFB_PID; the server ends with
# the script. The server picks the display itself and writes its number once it accepts clients
# (-displayfd), so two servers starting at once never take the same one.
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

# Prints the id of the first visible window whose title is exactly $1, waiting up to $2 seconds.
wait_for_window() {
    local title=$1 seconds=${2:-10}
    wait_until "$seconds" first_titled_window "$title" && return 0
    echo "no window titled '$title' after ${seconds}s" >&2
    return 1
}

# Prints window $1's client area on the screen: left top width height.
window_geometry() {
    xwininfo -id "$1" 2>/dev/null | sed -n -e 's/^ *Absolute upper-left [XY]: *//p' \
        -e 's/^ *Width: //p' -e 's/^ *Height: //p' | paste -sd' '
}

# Prints how many colours the area left $2, top $3, width $4, height $5 of window $1 shows: 1 while
# nothing is drawn on its background.
area_colours() {
    import -silent -window "$1" -crop "${4}x$5+$2+$3" +repage -format '%k' info:- 2>/dev/null
}

# A digest of what window $1 shows (for wait_until_steady).
window_pixels() {
    import -silent -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum
}

# Saves a PNG of window $1 to $2.
capture_window() {
    import -silent -window "$1" "$2"
}

# The visible windows titled exactly $1, oldest first.
titled_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Prints the first visible window titled exactly $1; fails when there is none.
first_titled_window() {
    local id
    id=$(titled_windows "$1" | head -n 1)
    [ -n "$id" ] && echo "$id"
}

# Whether exactly $2 visible windows are titled $1.
window_count_is() {
    [ "$(titled_windows "$1" | wc -l)" -eq "$2" ]
}

# Waits up to 10 seconds until exactly $2 visible windows are titled $1; prints the newest.
wait_for_window_count() {
    if wait_until 10 window_count_is "$1" "$2"; then
        titled_windows "$1" | tail -n 1
        return 0
    fi
    echo "expected $2 windows titled '$1', there are $(titled_windows "$1" | wc -l)" >&2
    return 1
}

# Gives window $1 the keyboard focus and presses the keys $2... in turn, as a user types them.
press_keys() {
    xdotool windowfocus --sync "$1"
    shift
    xdotool key --delay 100 "$@"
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

# Whether process $1 has ended.
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Asks window $1 to close as a window manager's close button does (WM_DELETE_WINDOW); a bare
# server has no window manager to do it.
close_window() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/xwindow.py" close "$1"
}
