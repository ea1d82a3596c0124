# shellcheck shell=bash
# Starts openbox, a light window manager, on the display in DISPLAY (source scripts/lib/xvfb.sh
# and call start_xvfb first). Source it, then call start_openbox [LOG]; after restoring a window,
# wait_back_in_place before clicking it.

# Starts openbox with Debian's own settings (not the user's) and waits until it manages the
# screen; OPENBOX_PID is its process, which ends with the script. Its messages go to LOG
# (default /dev/null).
start_openbox() {
    local log=${1:-/dev/null}
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$log" 2>&1 &
    OPENBOX_PID=$!
    on_exit 'kill "$OPENBOX_PID" 2>/dev/null && wait "$OPENBOX_PID" 2>/dev/null'
    if wait_until 20 openbox_settled && window_manager_runs; then
        return 0
    fi
    echo "openbox did not start" >&2
    return 1
}

# Whether a window manager holds the screen: it announces itself on the root window.
window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Whether openbox holds the screen or has given up.
openbox_settled() {
    window_manager_runs || ! kill -0 "$OPENBOX_PID" 2>/dev/null
}

# The top left corner of window $1's client area on the screen, as "X Y".
window_place() {
    xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd' '
}

_window_placed_at() { [ "$(window_place "$1")" = "$2" ]; }

# Waits up to 10 seconds until restored window $1 stands at $2 (a window_place from before it was
# minimised). Openbox animates a restore: the frame still moves for a moment after the window is
# shown again, and a click aimed at the window then misses it.
wait_back_in_place() {
    wait_until 10 _window_placed_at "$1" "$2" && return 0
    echo "window $1 came back at $(window_place "$1"), not at $2" >&2
    return 1
}
