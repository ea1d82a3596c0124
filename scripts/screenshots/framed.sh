#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Starts each real program under a window manager (openbox, on an Xvfb of its own) and saves it
# in its frame, as users see it: calculator-framed.png, alarm-framed.png (the clock standing still
# at 10:09:26, so that the picture changes only when the window does) and setup-framed.png (the
# wizard's welcome page).
# Usage: scripts/screenshots/framed.sh [build folder, default build] [output folder, default
# docs/screenshots]
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../lib/run/check.sh"
begin_check "framed pictures" "$@"
out=${2:-docs/screenshots}
source scripts/lib/desktop/window-manager.sh
source scripts/lib/desktop/fake-clock.sh
source scripts/lib/programs/calculator.sh
source scripts/lib/programs/alarm.sh
source scripts/lib/programs/wizard.sh

start_window_manager
fixed_clock_env 10:09:26
program=
on_exit end_program

# The tools read titles in UTF-8.
export LANG=C.UTF-8 LC_ALL=

# Prints the window titled $1 once it is framed and shown; fails before.
framed_window() {
    local id
    id=$(xwindow find "$1" | head -n 1)
    [ -n "$id" ] && xwindow props "$id" | grep -x 'frame_extents=[0-9]* [0-9]* [0-9]* [0-9]*' >/dev/null &&
        echo "$id"
}
# Waits for the window titled $1 to be framed and shown, and prints it.
wait_framed() {
    wait_until 20 framed_window "$1" && return 0
    echo "no framed window titled '$1'" >&2
    return 1
}
# The screen's pixels of window $1's frame, as PPM on stdout.
frame_pixels() {
    # shellcheck disable=SC2034 # the client's place and size come along
    local FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT
    eval "$(xwindow geometry "$1")"
    import -window root -crop "${FRAME_WIDTH}x$FRAME_HEIGHT+$FRAME_X+$FRAME_Y" +repage ppm:-
}
# A checksum of what window $1's frame shows.
frame_checksum() {
    frame_pixels "$1" | md5sum
}
# Saves window $1 in its frame to $2, active as when in use, once what is drawn has settled.
capture_framed() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    wait_until_steady 15 frame_checksum "$1" >/dev/null
    # Without the date chunks the file stays the same while the picture does.
    frame_pixels "$1" | convert ppm:- -define png:exclude-chunks=date,time "$2"
}
# Ends the program shown last, and removes what a killed fixed clock leaves behind.
end_program() {
    [ -n "$program" ] || return 0
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    remove_fake_clock_leftovers "$program"
    program=
}

mkdir -p "$out"

start_program Calculator
program=$started
window=$(wait_framed Calculadora)
# A short chain, 8 + 2 * 3 =, so that the readout shows a result rather than the opening "0,".
click_calculator_keys "$window" 8 + 2 '*' 3 =
xdotool mousemove 0 0
capture_framed "$window" "$out/calculator-framed.png"
end_program

start_program Horiva "${fixed_clock[@]}"
program=$started
window=$(wait_framed Horiva)
# The first tick, half a second after the start, fills the time.
wait_until 10 alarm_label_drawn "$window"
capture_framed "$window" "$out/alarm-framed.png"
end_program

make_wine_fixture "$work/fixture"
start_program Instalación "${wizard_env[@]}" LANG=es_ES.UTF-8
program=$started
window=$(wait_framed "$wizard_title")
capture_framed "$window" "$out/setup-framed.png"
end_program

echo "$out/calculator-framed.png $out/alarm-framed.png $out/setup-framed.png"
