#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Horiva keeps time while its alarm box is open. On a fake clock that runs ten times too fast
# (libfaketime) and under a window manager (openbox, on an Xvfb server of this check's own, so
# that no other check meets it): an alarm falls due while the window is minimised; the window is
# marked as asking for attention; while the box stays open the caption follows the minute and,
# the window restored, the time label goes on changing; the alarm is raised once. A second alarm
# acknowledged while the window stays minimised leaves it asking for attention no more.
# Usage: 20-alarm-clock-runs.sh BUILD_FOLDER (scripts/checks/window-manager.sh runs it).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "alarm clock" "$@"
source scripts/lib/desktop/window-manager.sh
source scripts/lib/desktop/fake-clock.sh
source scripts/lib/programs/alarm.sh

caption_of() { prop "$1" title; }
caption_is() { [ "$(caption_of "$1")" = "$2" ]; }
asks_attention() { prop_matches "$1" net_wm_state _NET_WM_STATE_DEMANDS_ATTENTION; }
# The alarm's box, shown or not (minimising a window can hide the boxes it owns).
alarm_boxes() { xdotool search --name '^Alarma$' 2>/dev/null || true; }
box_is_open() { [ -n "$(alarm_boxes)" ]; }

# The clock starts at 12:53:00 and runs ten seconds a second: the alarm at 13:00 falls due some
# 42 s after the start, time enough to set it and minimise the window on a busy machine, and a
# minute then lasts 6 s.
fast_clock_env '2026-12-13 12:53:00' 10 || fail "libfaketime is missing (Debian package faketime)"

start_window_manager

start_program Horiva "${fast_clock[@]}"
horiva=$started
on_exit 'remove_fake_clock_leftovers "$horiva"'
window=$(wait_for_window Horiva 20) || fail "no window titled Horiva"
wait_managed "$window" Horiva
wait_active_and_still "$window"
set_alarm "$window" 13:00 || fail "the alarm at 13:00 could not be set"

minimise "$window"
wait_until 20 is_minimised "$window" || fail "the window was not minimised"
box_is_open && fail "the alarm came before the window was minimised: the clock ran too far"

box=$(wait_for_window Alarma 90) || fail "the alarm was not raised"
# Out of the way of the window, which lies in the middle of the screen like the box.
xdotool windowmove "$box" 0 0
wait_until 10 asks_attention "$window" || fail "the minimised window asks for no attention"
echo "raised at $(caption_of "$window"), the window asking for attention"

# Without ticks the caption would stand at 12:59, the minute before the alarm.
wait_until 30 caption_is "$window" 13:01 || fail "the caption stopped at $(caption_of "$window")"
box_is_open || fail "the box closed by itself"
echo "the caption followed the minute to 13:01 while the box stood open"

restore "$window"
wait_until 20 caption_is "$window" Horiva || fail "the window was not restored"
# The label's text changes every 100 ms.
wait_for_new_times "$window" 20 3 || fail "the time label stood still while the box was open"
box_is_open || fail "the box closed by itself"
echo "the time label went on changing while the box stood open"

xdotool windowactivate --sync "$box"
xdotool key Return
wait_for_window_count Alarma 0 >/dev/null || fail "Return left the box open"
# Ticks after the box closed find the alarm past: once the label has shown three more times,
# they have had their chance to raise it again.
wait_for_new_times "$window" 20 3 || fail "the clock stood still after the box closed"
box_is_open && fail "the alarm was raised again after its box was closed"

# A second alarm, acknowledged while the window stays minimised: once its box is closed, the
# window asks for attention no more (neither the window manager's mark nor the urgency hint).
is_urgent() { prop_matches "$1" urgent '^yes$'; }
minimise "$window"
wait_until 20 is_minimised "$window" || fail "the window was not minimised again"
minute=$(caption_of "$window")
# Five minutes on: half a minute to restore the window, set the alarm and minimise it again.
next_alarm=$(date -u -d "2026-12-13 $minute:00 5 minutes" +%H:%M)
restore "$window"
wait_until 20 caption_is "$window" Horiva || fail "the window was not restored again"
set_alarm "$window" "$next_alarm" || fail "the second alarm could not be set"
minimise "$window"
wait_until 20 is_minimised "$window" || fail "the window was not minimised for the second alarm"
box=$(wait_for_window Alarma 90) || fail "the second alarm was not raised"
wait_until 10 asks_attention "$window" || fail "the second alarm asked for no attention"
xdotool windowactivate --sync "$box"
xdotool key Return
wait_for_window_count Alarma 0 >/dev/null || fail "Return left the second box open"
is_minimised "$window" || fail "closing the box restored the window"
asks_still() { asks_attention "$window" || is_urgent "$window"; }
asks_still_not() { ! asks_still; }
wait_until 5 asks_still_not || fail "the window still asks for attention after the alarm's box was closed"
echo "the second alarm's box closed, the minimised window asks for attention no more"

xdotool windowactivate --sync "$window"
xdotool key alt+s
wait_for_exit "$horiva" 10 || fail "did not end cleanly after Alt+S"
echo "alarm clock: all checks passed"
