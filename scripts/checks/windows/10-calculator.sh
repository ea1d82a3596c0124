#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Calculadora as a Windows program under Wine: its client size and place, clicks and typed keys
# reaching the engine, the readout read back through the clipboard (Ctrl+C: Wine shares the X
# clipboard) in the Windows user's locale, a paste; a refused key and a refused paste each beep
# once (the X bell Wine rings for a beep), three refused pastes in a row three times about
# 400 ms apart, and change nothing; closing the window ends the program.
# Usage: 10-calculator.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "calculator on windows" "$@"
source scripts/lib/programs/calculator.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
# Copies the readout and checks the copy is $1; each check expects another text than the one
# before, so an old copy never passes for a new one.
expect_readout() {
    xdotool key ctrl+c
    wait_until 10 clipboard_holds "$1" || fail "$2: the readout copied as '$(clipboard)', not '$1'"
}

LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Calculator.exe" >"$programs_log" 2>&1 &
calculator=$!
on_exit 'kill "$calculator" 2>/dev/null'
window=$(wait_for_window Calculadora 60) || fail "no window titled Calculadora"

# Where Windows says the program put its window (Wine draws no frame without a window manager):
# the frame's top at the place, the client of the window's size. Of the left edge, the frame's
# or the client's: Qt's first estimate of the frame, before Wine has made it, has no side border.
read -r left top width height <<<"$(place_pixels calculator)"
window_is_placed() {
    local state
    state=$(window_state "$build" Calculadora)
    read -r _ frame_left frame_top _ _ _ client_left _ client_width client_height _ <<<"$state"
    [ "$frame_top" = "$top" ] && [ "$client_width" = "$width" ] &&
        [ "$client_height" = "$height" ] &&
        { [ "$frame_left" = "$left" ] || [ "$client_left" = "$left" ]; }
}
wait_until 20 window_is_placed ||
    fail "the window is not ${width}x$height at $left,$top: $(window_state "$build" Calculadora)"

xdotool windowfocus --sync "$window"
expect_readout 0 "the opening readout"
click_calculator_keys "$window" 8 + 2 '*' 3 =
expect_readout 30 "8 + 2 * 3 = clicked"
# Typed keys: the Spanish decimal key is the comma, and Escape clears.
xdotool key Escape 1 2 comma 5 plus 1 Return
expect_readout "13,5" "12,5 + 1 typed"
# Y is x^y on every layout (under Wine a dead ^ is composed with the key after it).
xdotool key Escape 2 y 1 0 Return
expect_readout 1024 "2 Y 10 typed"
xdotool key Escape 9 slash 0 Return
box=$(wait_for_window Calculadora 10 >/dev/null && wait_for_window_count Calculadora 2) ||
    fail "dividing by zero showed no box"
xdotool key --window "$box" Return
wait_for_window_count Calculadora 1 >/dev/null || fail "the box stayed"
# A number pasted from another program.
printf '2,25' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
paster=$!
on_exit 'kill "$paster" 2>/dev/null'
wait_until 10 clipboard_holds "2,25" || fail "xclip did not take the clipboard"
xdotool windowfocus --sync "$window" key Escape ctrl+v x
kill "$paster" 2>/dev/null || true
expect_readout "2,25" "2,25 pasted"

# A digit onto a number shown with an exponent is refused with one beep, and so is each paste of
# a text that is no number; the readout stays as it was (read after the clipboard held another
# text, so that an old copy never passes for it). Three pastes in a row fill the beeps' queue
# (one sounding, two waiting): each later beep comes once the one before it has begun.
start_counting_bells "$build" || fail "the X bell cannot be counted"
xdotool key Escape 1 0 0 0 0 0 0 q q q
expect_readout "1E+48" "1000000 and x^2 three times"
printf 'doce' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
paster=$!
wait_until 10 clipboard_holds doce || fail "xclip did not take the clipboard"
xdotool key ctrl+v ctrl+v ctrl+v
wait_for_bells 3 || fail "three pastes of 'doce' did not beep three times"
bells_apart 3 || fail "the beeps of three refused pastes were not paced"
xdotool key 5
wait_for_bells 4 || fail "a digit onto 1E+48 did not beep once"
xdotool key ctrl+v
wait_for_bells 5 || fail "a paste of 'doce' did not beep once"
sleep 1 # a quiet second: a beep more would have come by now
[ "$(bells_rung)" -eq 5 ] || fail "a refused key and four refused pastes beeped $(bells_rung) times"
kill "$paster" 2>/dev/null || true
expect_readout "1E+48" "a refused digit and refused pastes"

close_window "$window"
wait_for_exit "$calculator" 10 || fail "closing the window did not end the program"
echo "calculator on windows: size and place, clicks, keys, a box, a paste, the clipboard, a" \
    "refused key's and refused pastes' beeps"
