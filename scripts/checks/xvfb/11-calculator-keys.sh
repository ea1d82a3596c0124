#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The calculator from the keyboard on a real X server, keys typed with xdotool: a sum and a
# percent, Escape, Backspace and Delete, a key between the two clicks of a double click, the
# numeric keypad and, on a Spanish layout, the dead circumflex for x^y, and Y for x^y; Ctrl+C
# and Ctrl+Insert copy the readout to the clipboard and the primary selection, Ctrl+V and
# Shift+Insert paste a number back, and a text that is no number changes nothing. The readout
# is read through the clipboard, and its pixels after typed keys are those after the same keys
# clicked. Usage: 11-calculator-keys.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "calculator keys" "$@"
source scripts/lib/programs/calculator.sh
source scripts/lib/desktop/clipboard.sh

# Copies the readout with the keys $2 (ctrl+c by default) and checks the copy is $1. Each check
# expects another text than the one before, so an old copy never passes for a new one.
expect_readout() {
    xdotool key "${2:-ctrl+c}"
    wait_until 10 clipboard_holds "$1" || fail "the readout copied as '$(clipboard)', not '$1'"
}

readout_pixels_are() {
    [ "$(readout_pixels "$window")" = "$1" ]
}

# Whether keys typed into the window reach it: Escape then Ctrl+C copy the cleared readout.
keys_reach_window() {
    xdotool key Escape ctrl+c
    sleep 0.1
    clipboard_holds 0
}

# shellcheck disable=SC2034 # read by on_exit's command
layout=$(setxkbmap -query | awk '/^layout:/ { print $2 }')
on_exit 'setxkbmap "${layout:-us}" 2>/dev/null'

start_program Calculator LC_NUMERIC=
calculator=$started
window=$(wait_for_window Calculadora 10) || fail "no window titled Calculadora"
# There is no window manager on the bare server to give the new window the keyboard.
xdotool windowfocus --sync "$window"
wait_until 10 keys_reach_window || fail "keys do not reach the window"

echo "-- typed keys"
xdotool type --delay 20 '8+2='
expect_readout 10
# The readout as drawn once the drawing has settled.
typed=$(wait_until_steady 2 readout_pixels "$window")
xdotool key Escape
expect_readout 0
click_calculator_keys "$window" 8 + 2 =
wait_until 5 readout_pixels_are "$typed" \
    || fail "the readout after 8+2= typed differs from the one after 8+2= clicked"
xdotool key Escape
expect_readout 0
xdotool type --delay 20 '5*3%='
expect_readout 0,15

echo "-- Backspace and Delete"
xdotool key Escape
xdotool type --delay 20 '1,25'
xdotool key BackSpace
expect_readout 1,2
xdotool key BackSpace BackSpace
xdotool type 3
expect_readout 13
xdotool type --delay 20 '+4'
xdotool key Delete
xdotool type --delay 20 '5='
expect_readout 18

echo "-- clicks and keys in order"
xdotool key Escape
expect_readout 0
# With the pointer on 8: a click, the key 3 and a second click soon enough to make a double click.
# Each takes effect in its turn, the key when it is pressed.
point_at_calculator_key "$window" 8
xdotool click 1 key 3 click 1
expect_readout 838

echo "-- clipboard"
xdotool key p
expect_readout 3,14159265358979
[ "$(clipboard primary)" = 3,14159265358979 ] || fail "the primary selection is '$(clipboard primary)'"
# Pasted back after a clear, the copy is the operand of the next operator.
xdotool key Escape ctrl+v
xdotool type --delay 20 '*2='
expect_readout 6,28318530717958
offer_clipboard ' -1.234,5 '
xdotool key shift+Insert
expect_readout -1234,5 ctrl+Insert
xdotool key Escape
xdotool type 7
expect_readout 7
offer_clipboard '12+3'
xdotool key ctrl+v
expect_readout 7

echo "-- keypad and a Spanish keyboard"
setxkbmap es
xdotool key Escape
expect_readout 0
# ^ is a dead key on a Spanish keyboard.
xdotool type 2
xdotool key dead_circumflex
xdotool type 10
xdotool key KP_Add
xdotool type 1
xdotool key KP_Enter
expect_readout 1025
# Y is x^y too, on every layout.
xdotool key Escape 3 y 4 KP_Enter
expect_readout 81

kill -0 "$calculator" 2>/dev/null || fail "the calculator ended"
echo "calculator keys: all checks passed"
