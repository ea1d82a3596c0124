# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The real programs under a real window manager: openbox, on an X server of the check's own
# (start_window_manager). What the window manager says about a window is read through
# xwindow.py (`prop`), and every request to it waits first for the state it depends on: a window
# that is active and no longer moving, a pointer the window manager no longer holds. Faults are
# reported with complain or fail. After restoring a window, wait_back_in_place before clicking
# it.

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x-windows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/accessibility-bus.sh"

# Starts an X server of the check's own (begin_check's work folder holds its log) and openbox on
# it; openbox's messages are shown should the check fail.
# shellcheck disable=SC2154 # work is begin_check's
start_window_manager() {
    start_xvfb || fail "Xvfb did not start"
    start_openbox "$work/openbox.log" || fail "openbox did not start"
    on_fault '[ ! -s "$work/openbox.log" ] || sed "s/^/openbox: /" "$work/openbox.log"'
}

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

# Property $2 of window $1 (see xwindow.py props).
prop() { xwindow props "$1" 2>/dev/null | sed -n "s/^$2=//p"; }
# Whether property $2 of window $1 matches the extended regular expression $3.
prop_matches() { [[ "$(prop "$1" "$2")" =~ $3 ]]; }
# Waits until property $2 of window $1 matches $3; complains with $4 and what is there if not.
expect_prop() {
    wait_until 20 prop_matches "$1" "$2" "$3" \
        || complain "$4 ($2 of window $1: '$(prop "$1" "$2")')"
}
# The first window on screen titled $1 that is none of the windows $2... (titles are read from
# _NET_WM_NAME: WM_NAME is in the program's locale, which this machine may not have).
other_titled_window() {
    local title=$1 id known
    shift
    for id in $(xwindow find "$title"); do
        for known in "$@"; do
            [ "$id" != "$known" ] || continue 2
        done
        echo "$id"
        return 0
    done
    return 1
}
# Waits for a visible window titled $1 that is none of the windows $2... and prints it.
wait_for_new_window() { wait_until 20 other_titled_window "$@"; }
# Waits until window $1 ($2 names it) is framed and shown by the window manager.
wait_managed() {
    wait_until 20 prop_matches "$1" frame_extents '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$' \
        || fail "$2 got no frame"
    expect_prop "$1" wm_state '^Normal$' "$2 is not shown as a normal window"
}
# Complains unless the window manager offers the actions $3 for window $1 ($2 names it), and
# none of the actions $4 (names after _NET_WM_ACTION_).
expect_actions() {
    local actions action
    actions=" $(prop "$1" allowed_actions) "
    for action in $3; do
        [[ "$actions" == *" _NET_WM_ACTION_$action "* ]] \
            || complain "$2 does not offer _NET_WM_ACTION_$action:$actions"
    done
    for action in $4; do
        [[ "$actions" != *" _NET_WM_ACTION_$action "* ]] \
            || complain "$2 offers _NET_WM_ACTION_$action:$actions"
    done
}
# Complains unless window $1 ($2 names it) asks for the frame parts $3 and none of $4.
expect_decorations() {
    local parts part
    parts=" $(prop "$1" decorations) "
    for part in $3; do
        [[ "$parts" == *" $part "* || "$parts" == " all " ]] || complain "$2 has no $part:$parts"
    done
    for part in $4; do
        [[ "$parts" != *" $part "* && "$parts" != " all " ]] || complain "$2 asks for $part:$parts"
    done
}
# Whether window $1's frame is at $2, $3 on the screen.
frame_at() {
    local FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT
    eval "$(xwindow geometry "$1")"
    [ "$FRAME_X,$FRAME_Y" = "$2,$3" ]
}
# Asks, as a program may, for window $1's frame to be at $2, $3 (and its client area $4 x $5),
# and waits until the frame is there: first once openbox has handled what came before, then once
# more should the frame still stand where it was (Qt moves its window once more when it learns
# its frame, and on a busy machine that can come after the request). Fails with where the frame
# is.
request_frame_at() {
    local window=$1 x=$2 y=$3 attempt
    shift 3
    for attempt in 1 2; do
        xwindow wm-sync || fail "the window manager did not answer"
        xwindow configure "$window" "$x" "$y" "$@"
        wait_until 10 frame_at "$window" "$x" "$y" && return 0
    done
    fail "a request to place window $window at $x, $y was lost: $(frame_text "$window")"
}
# Whether no client holds the pointer or the keyboard: openbox holds both while a frame is
# dragged, and for a moment after the button is let go.
input_free() { xwindow input-free; }
# Waits until openbox has handled the input sent before (it may lag behind the server) and has
# let go of the pointer and the keyboard: a request sent while it still drags a frame is undone
# by the drag's end.
wait_input_free() {
    xwindow wm-sync || fail "the window manager did not answer"
    wait_until 20 input_free || fail "the window manager still holds the pointer or the keyboard"
}
_stands_still() {
    local before
    before=$(xwindow geometry "$1")
    sleep 0.2
    [ "$(xwindow geometry "$1")" = "$before" ]
}
_active_and_still() { is_active "$1" && _stands_still "$1"; }
# Waits until window $1 stands still: a program may move a window it has just shown once the
# window manager has framed it, and a click aimed at it before then may miss.
wait_still() {
    wait_until 20 _stands_still "$1" || fail "window $1 did not stand still: $(frame_text "$1")"
}
# Waits until window $1 is the active one and stands still: where a program leaves its window
# once it has activated it again (after one of its boxes closed) or moved it to its place. A
# request to minimise or move the window sent before then races the program's own.
wait_active_and_still() {
    wait_until 20 _active_and_still "$1" \
        || fail "window $1 did not become active and still: $(frame_text "$1")," \
            "the active window is $(xdotool getactivewindow 2>/dev/null)"
}
# Whether window $1 is minimised (iconic), or shown (normal).
is_minimised() { prop_matches "$1" wm_state '^Iconic$'; }
is_shown() { prop_matches "$1" wm_state '^Normal$'; }
# Sends xwindow request $1 for window $2 until state $3 (is_minimised or is_shown) holds: first
# once openbox has handled what came before it, then once more should the program have undone
# it (a program re-activates its window once one of its boxes has closed, and the request can
# reach openbox before the program's own). Fails with what it did not manage.
_request_until() {
    local attempt
    for attempt in 1 2; do
        xwindow wm-sync || fail "the window manager did not answer"
        xwindow "$1" "$2"
        wait_until 10 "$3" "$2" && return 0
    done
    fail "could not $1 window $2 (WM_STATE $(prop "$2" wm_state))"
}
# Minimises window $1, as its minimise button does, once it is active and still, noting where it
# stood.
minimise() {
    wait_active_and_still "$1"
    minimised_from=$(window_place "$1")
    _request_until minimise "$1" is_minimised
}
# Restores window $1, as a taskbar click does, and waits until it is shown again and back where
# it stood.
restore() {
    _request_until restore "$1" is_shown
    wait_back_in_place "$1" "$minimised_from" || fail "window $1 was restored elsewhere"
}
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Makes window $1 the active one, as a click on it would, and waits until it is.
activate() {
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until 20 is_active "$1" || fail "window $1 did not become active"
}
# Clicks the close button on the frame of window $1, as a user does.
click_close_button() {
    local at
    at=$(xwindow close-button "$1") || fail "no close button on the frame of window $1"
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
}
# Whether window $1 is centred on window $2: frame on frame, or client area on client area (the
# two differ where the frames' borders do, by a pixel or two), each to the nearest pixel.
is_centred() {
    local FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT
    eval "$(xwindow geometry "$2")"
    # Centres doubled, in whole numbers: a box an odd number of pixels narrower is off by a half.
    local frame_x=$((2 * FRAME_X + FRAME_WIDTH)) frame_y=$((2 * FRAME_Y + FRAME_HEIGHT))
    local client_x=$((2 * CLIENT_X + CLIENT_WIDTH)) client_y=$((2 * CLIENT_Y + CLIENT_HEIGHT))
    eval "$(xwindow geometry "$1")"
    frame_x=$((2 * FRAME_X + FRAME_WIDTH - frame_x))
    frame_y=$((2 * FRAME_Y + FRAME_HEIGHT - frame_y))
    client_x=$((2 * CLIENT_X + CLIENT_WIDTH - client_x))
    client_y=$((2 * CLIENT_Y + CLIENT_HEIGHT - client_y))
    ((frame_x * frame_x <= 1 && frame_y * frame_y <= 1)) \
        || ((client_x * client_x <= 1 && client_y * client_y <= 1))
}
# Window $1's frame as WIDTHxHEIGHT+X+Y.
frame_text() {
    local FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT
    eval "$(xwindow geometry "$1")"
    echo "${FRAME_WIDTH}x$FRAME_HEIGHT+$FRAME_X+$FRAME_Y" \
        "(client ${CLIENT_WIDTH}x$CLIENT_HEIGHT+$CLIENT_X+$CLIENT_Y)"
}
# Complains unless window $1 ($3 names it) carries the program's icon, that of window $2.
expect_same_icon() {
    local icon
    icon=$(prop "$2" icon)
    [ "$icon" != none ] || complain "window $2, under $3, has no icon"
    expect_prop "$1" icon "^$icon\$" "$3 does not carry its program's icon"
}
# The buttons of the box titled $2 of the program with process id $1, sorted, on one line.
box_buttons() { atspi buttons "$@" | sort | paste -sd ' '; }
# Whether that box has the buttons $3 (sorted, on one line).
buttons_are() { [ "$(box_buttons "$1" "$2")" = "$3" ]; }
# Checks box $1 ($2 names it) of the program with process id $3: modal, kept above window $4,
# with its icon, and centred on it, with the buttons $5... as the accessibility bus reads them.
check_box() {
    local box=$1 what=$2 pid=$3 parent=$4 title expected
    shift 4
    wait_managed "$box" "$what"
    expect_prop "$box" net_wm_state '_NET_WM_STATE_MODAL' "$what is not modal"
    expect_prop "$box" transient_for "^$parent\$" "$what is not kept above its window $parent"
    expect_same_icon "$box" "$parent" "$what"
    is_centred "$box" "$parent" || complain "$what is not centred on its window: its frame" \
        "$(frame_text "$box"), the window's $(frame_text "$parent")"
    title=$(prop "$box" title)
    expected=$(printf '%s\n' "$@" | sort | paste -sd ' ')
    wait_until 20 buttons_are "$pid" "$title" "$expected" \
        || complain "$what has the buttons '$(box_buttons "$pid" "$title")', not '$expected'"
}
# Whether window $1 is closed: hidden or gone.
is_closed() { ! prop_matches "$1" viewable '^yes$'; }
# Answers box $1 with the key $2 and waits until it is closed.
answer_box() {
    activate "$1"
    xdotool key "$2"
    wait_until 20 is_closed "$1" || fail "box $1 stayed open after $2"
}

