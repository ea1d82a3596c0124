# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The Windows checks' own small Windows programs, this folder's .c files, built with MinGW-w64
# into the Windows build folder when their source is newer than what is there; and one X client,
# x-bells.c, that hears the X bell Wine rings for a Windows program's beep.
#   windows_tool BUILD NAME [DEFINE]   prints the path of NAME.exe, or of NAME-DEFINE.exe built
#                                      with -DDEFINE
#   start_counting_bells BUILD         counts the X bell's rings from now on (x-bells, built
#                                      with the system's compiler)
#   bells_rung                         how many have rung since
#   wait_for_bells COUNT               waits up to 10 s until COUNT have rung; says how many did
#                                      when not
#   bells_apart COUNT                  succeeds when the last COUNT rings came one after the
#                                      other, each 300 ms to 1.5 s after the one before (the
#                                      beeps are paced 400 ms apart; a busy machine may hold
#                                      one back, never bring it forward much); says so when not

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

# forget_notepad_placement: Wine's notepad opens where it was last closed (its settings in the
# prefix); a check that has notepad open the licence starts it afresh, whatever ran before.
forget_notepad_placement() {
    wine_run reg delete 'HKCU\Software\Microsoft\Notepad' /f >/dev/null 2>&1 || true
}

# stand_in_install_folder: a stand-in c:\install in the prefix holding the licence, EULA.TXT (the
# check puts its copier there), no c:\Vorda, and notepad started afresh; sets drive to the
# prefix's C: folder. Both folders go with the check.
stand_in_install_folder() {
    forget_notepad_placement
    drive=$WINEPREFIX/drive_c
    rm -rf "$drive/install" "$drive/Vorda"
    mkdir -p "$drive/install"
    on_exit 'rm -rf "$drive/install" "$drive/Vorda"'
    printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\r\n' >"$drive/install/EULA.TXT"
}

# window_frame BUILD TITLE: how Windows frames the window titled TITLE (see window-state.c).
window_frame() {
    local tool
    tool=$(windows_tool "$1" window-state) || return 1
    wine_run "$tool" "$2" frame 2>/dev/null | tr -d '\r'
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

start_counting_bells() {
    local source=$_windows_tools_source/x-bells.c tool=$1/check-tools/x-bells
    if [ ! "$tool" -nt "$source" ]; then
        mkdir -p "$1/check-tools"
        cc -O2 -o "$tool" "$source" -lX11 || return 1
    fi
    _bells_heard=$(mktemp) || return 1
    on_exit 'rm -f "$_bells_heard"'
    "$tool" >"$_bells_heard" &
    _bells_counter=$!
    on_exit 'kill "$_bells_counter" 2>/dev/null'
    wait_until 10 grep -qx ready "$_bells_heard"
}

bells_rung() {
    grep -cx '[0-9][0-9]*' "$_bells_heard" || true
}

_bells_rung_are() { [ "$(bells_rung)" -eq "$1" ]; }

wait_for_bells() {
    wait_until 10 _bells_rung_are "$1" && return 0
    echo "the bell rang $(bells_rung) times, not $1" >&2
    return 1
}

bells_apart() {
    local times gap index
    mapfile -t times < <(grep -x '[0-9][0-9]*' "$_bells_heard" | tail -n "$1")
    for ((index = 1; index < ${#times[@]}; index++)); do
        gap=$((times[index] - times[index - 1]))
        if [ "$gap" -lt 300 ] || [ "$gap" -gt 1500 ]; then
            echo "bells rung ${times[*]} (server times, ms): $gap ms apart" >&2
            return 1
        fi
    done
}
