# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The Windows checks' own small Windows programs, this folder's .c files, built with MinGW-w64
# into the Windows build folder when their source is newer than what is there.
#   windows_tool BUILD NAME [DEFINE]   prints the path of NAME.exe, or of NAME-DEFINE.exe built
#                                      with -DDEFINE

_windows_tools_source=$(dirname "${BASH_SOURCE[0]}")

windows_tool() {
    local build=$1 name=$2 define=${3:-} source output
    source=$_windows_tools_source/$name.c
    output=$build/check-tools/$name${define:+-$define}.exe
    if [ ! "$output" -nt "$source" ]; then
        mkdir -p "$build/check-tools"
        x86_64-w64-mingw32-gcc -O2 -municode ${define:+"-D$define"} -o "$output" "$source" ||
            return 1
    fi
    echo "$output"
}

# window_state BUILD TITLE: what Windows says of the window titled TITLE (see window-state.c).
window_state() {
    local tool
    tool=$(windows_tool "$1" window-state) || return 1
    wine_run "$tool" "$2" 2>/dev/null | tr -d '\r'
}

# click_windows_place BUILD TITLE PLACE: clicks the centre of place PLACE
# (scripts/lib/programs/places.sh) in the client area of the window titled TITLE, found on the
# screen through Windows: Wine draws the frame into some windows' X window and not into others'.
click_windows_place() {
    local client_left client_top x y
    read -r _ _ _ _ _ _ client_left client_top _ <<<"$(window_state "$1" "$2")"
    [ -n "$client_top" ] || { echo "no window titled '$2'" >&2; return 1; }
    read -r x y <<<"$(place_centre "$3")" || return 1
    xdotool mousemove $((client_left + x)) $((client_top + y)) click 1
}

# end_windows_program EXE PID: ends the Windows program EXE (its file name), started as PID, as
# the Task Manager does, and waits for it; should that not end it, its Wine process is killed.
# (Closing windows without a window manager is unreliable under Wine; the checks that close a
# window as a user does are elsewhere.)
end_windows_program() {
    wine_run taskkill /F /IM "$1" >/dev/null 2>&1 || true
    wait_for_exit "$2" 20 2>/dev/null || kill "$2" 2>/dev/null || true
}
