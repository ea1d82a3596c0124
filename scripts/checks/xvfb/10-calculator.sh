#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The calculator on a real X server: the widget tests again with real event delivery, then the
# real program: its title, client size, place, fixed size, icon, clicks reaching it, and that
# closing the window ends it. Usage: 10-calculator.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check calculator "$@"
source scripts/lib/programs/calculator.sh

echo "-- widget tests on xcb"
"$build/tests/tst_calculatorwindow" -platform xcb

echo "-- the real program"
start_program Calculator
calculator=$started
window=$(wait_for_window Calculadora 10) || fail "no window titled Calculadora"
read -r left top width height <<<"$(place_pixels calculator)"
# With no window manager to add a frame, the client sits exactly where the window was placed,
# once the program has put it there.
at_its_place() {
    [ "$(window_geometry "$window")" = "$left $top $width $height" ]
}
wait_until 10 at_its_place || true

info=$(xwininfo -id "$window")
grep -q "Width: $width\$" <<<"$info" || fail "client width is not $width: $info"
grep -q "Height: $height\$" <<<"$info" || fail "client height is not $height: $info"
grep -q "Absolute upper-left X:  $left\$" <<<"$info" || fail "not placed at x $left: $info"
grep -q "Absolute upper-left Y:  $top\$" <<<"$info" || fail "not placed at y $top: $info"
expect_fixed_size "$window" "$width" "$height"
expect_icon "$window"

# 24 buttons plus the readout: nothing else is drawn, and the clicks reach the engine. What the
# readout says is checked by the widget tests above on this same server; here its pixels must
# change with 8 + 2 * 3 = and come back exactly to the opening readout with C.
readout_is() { [ "$(readout_pixels "$window")" = "$1" ]; }
readout_is_not() { ! readout_is "$1"; }
wait_until 10 readout_drawn "$window" || fail "the readout shows nothing"
opening=$(wait_until_steady 5 readout_pixels "$window")
click_calculator_keys "$window" 8 + 2 '*' 3 =
wait_until 10 readout_is_not "$opening" || fail "clicks did not change the readout"
click_calculator_keys "$window" C
wait_until 10 readout_is "$opening" || fail "C did not bring back the opening readout"

close_window "$window"
wait_for_exit "$calculator" 5 || fail "did not end cleanly when its window was closed"
echo "calculator: all checks passed"
