#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The alarm clock on a real X server: the widget tests again with real event delivery, then the
# real program: title, client size, place, fixed size, icon; a click on the background opens the
# prompt; an alarm typed there is raised at once with one box only, even while the timer goes on
# ticking inside it, and not again after it is closed; "&Salir" (Alt+S) ends the program.
# Usage: 20-alarm.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check alarm "$@"
source scripts/lib/programs/alarm.sh

echo "-- widget tests on xcb"
"$build/tests/tst_alarmwindow" -platform xcb

echo "-- the real program"
start_program Horiva
horiva=$started
window=$(wait_for_window Horiva 10) || fail "no window titled Horiva"
# The clock shows a time once the program is up and has ticked; by then its window is placed.
wait_until 10 alarm_label_drawn "$window" || fail "the clock shows no time"

# Client 2010 x 780 twips (134 x 52 pixels) under a one-line menu bar, centred, fixed.
read -r x y width height <<<"$(window_geometry "$window")"
[ "$width" = 134 ] || fail "client width is not 134: $(xwininfo -id "$window")"
[ "$height" -gt 52 ] && [ "$height" -lt 90 ] || fail "height $height is not 52 plus one menu line"
[ "$x" = $(((1280 - width) / 2)) ] || fail "not centred across: x $x"
[ "$y" = $(((1024 - height) / 2)) ] || fail "not centred down: y $y"
expect_fixed_size "$window" "$width" "$height"
expect_icon "$window"

# The background, just right of and below the label, opens the prompt.
set_alarm "$window" 0:00 || fail "the alarm at 0:00 could not be set"

# An alarm at 0:00:00 is reached at once: three beeps, then one box, which stays one box while
# the timer ticks inside it: the clock shows two more seconds.
box=$(wait_for_window Alarma 10) || fail "the alarm was not raised"
# Out of the way of the clock: both lie in the middle of the screen.
xdotool windowmove --sync "$box" 0 0
wait_for_new_times "$window" 10 2 || fail "the clock stood still while the box was open"
[ "$(titled_windows Alarma | wc -l)" = 1 ] || fail "ticks inside the box raised the alarm again"
press_keys "$box" Return
wait_for_window_count Alarma 0 >/dev/null || fail "Return left the alarm's box open"
wait_for_new_times "$window" 10 2 || fail "the clock stood still after the box was closed"
[ "$(titled_windows Alarma | wc -l)" = 0 ] || fail "the alarm was raised again after its box was closed"

# "&Salir" ends the program, with the alarm still set.
press_keys "$window" alt+s
wait_for_exit "$horiva" 5 || fail "did not end cleanly after Salir"
echo "alarm: all checks passed"
