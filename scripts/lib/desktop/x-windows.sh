# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The windows on the X server in DISPLAY, as a user meets them: finding and waiting for them by
# title, typing into them, reading their size, hints and pixels, picturing and closing them.

source "$(dirname "${BASH_SOURCE[0]}")/../run/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/processes.sh"

_x_windows_lib=$(dirname "${BASH_SOURCE[0]}")

# ImageMagick's import is told to be -silent: otherwise it rings the X bell, which the Windows
# checks count as the programs' beeps.

# The one X client of the scripts (see xwindow.py): Debian's Python, which has python3-xlib.
xwindow() { /usr/bin/python3 "$_x_windows_lib/xwindow.py" "$@"; }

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

# Prints the id of the first visible window whose title is exactly $1, waiting up to $2 seconds.
wait_for_window() {
    local title=$1 seconds=${2:-10}
    wait_until "$seconds" first_titled_window "$title" && return 0
    echo "no window titled '$title' after ${seconds}s" >&2
    return 1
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

# Asks window $1 to close as a window manager's close button does (WM_DELETE_WINDOW); a bare
# server has no window manager to do it.
close_window() {
    xwindow close "$1"
}

# Prints window $1's client area on the screen: left top width height.
window_geometry() {
    xwininfo -id "$1" 2>/dev/null | sed -n -e 's/^ *Absolute upper-left [XY]: *//p' \
        -e 's/^ *Width: //p' -e 's/^ *Height: //p' | paste -sd' '
}

# Fails unless window $1 asks to keep its client area at $2 x $3 pixels, neither shrinking nor
# growing.
expect_fixed_size() {
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    grep -q "minimum size: $2 by $3" <<<"$hints" || fail "may shrink: $hints"
    grep -q "maximum size: $2 by $3" <<<"$hints" || fail "may grow: $hints"
}

# Fails unless window $1 offers the window manager an icon of 32 x 32 pixels.
expect_icon() {
    local icons
    # Read whole before it is searched: with the large sizes the list runs to megabytes, and a
    # grep that stops at the first match would end xprop with SIGPIPE.
    icons=$(xprop -id "$1" _NET_WM_ICON)
    grep -q 'Icon (32 x 32)' <<<"$icons" || fail "no 32 x 32 icon"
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
