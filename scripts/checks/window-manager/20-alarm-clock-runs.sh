#!/usr/bin/env bash
# Horiva keeps time while its alarm box is open. On a fake clock that runs ten times too fast
# (libfaketime) and under a window manager (openbox, on an Xvfb server of this check's own, so
# that no other check meets it): an alarm falls due while the window is minimised; the window is
# marked as asking for attention; while the box stays open the caption follows the minute and,
# the window restored, the time label goes on changing; the alarm is raised once. A second alarm
# acknowledged while the window stays minimised leaves it asking for attention no more.
# Usage: 22-alarm-clock-runs.sh BUILD_FOLDER.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
source scripts/lib/xvfb.sh
source scripts/lib/openbox.sh
source scripts/lib/fixed-clock.sh
source scripts/lib/alarm.sh

check_name="alarm clock"

caption_of() {
    xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}
caption_is() { [ "$(caption_of "$1")" = "$2" ]; }
is_minimised() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
asks_attention() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }
# The alarm's box, shown or not (minimising a window can hide the boxes it owns).
alarm_boxes() { xdotool search --name '^Alarma$' 2>/dev/null || true; }
box_is_open() { [ -n "$(alarm_boxes)" ]; }

# The clock starts at 12:56:30 and runs ten seconds a second: the alarm at 13:00 falls due some
# 20 s after the start, and a minute then lasts 6 s.
fast_clock_env '2026-12-13 12:56:30' 10 || fail "libfaketime is missing (Debian package faketime)"

start_xvfb
start_openbox || fail "openbox did not start"

env "${fast_clock[@]}" LANG=es_ES.UTF-8 LC_ALL='' "$build/bin/Horiva" &
horiva=$!
on_exit 'kill "$horiva" 2>/dev/null && wait "$horiva"; remove_fixed_clock_leftovers "$horiva"'
window=$(wait_for_window Horiva 20) || fail "no window titled Horiva"
click_alarm_background "$window"
prompt=$(wait_for_window "Alarma de Horiva" 20) || fail "a background click opened no prompt"
xdotool windowfocus --sync "$prompt"
xdotool type --delay 50 "13:00"
xdotool key Return
wait_for_window_count "Alarma de Horiva" 0 >/dev/null || fail "the prompt stayed open"

place=$(window_place "$window")
xdotool windowminimize "$window"
wait_until 20 is_minimised "$window" || fail "the window was not minimised"
box_is_open && fail "the alarm came before the window was minimised: the clock ran too far"

box=$(wait_for_window Alarma 60) || fail "the alarm was not raised"
# Out of the way of the window, which lies in the middle of the screen like the box.
xdotool windowmove "$box" 0 0
wait_until 10 asks_attention "$window" || fail "the minimised window asks for no attention"
echo "raised at $(caption_of "$window"), the window asking for attention"

# Without ticks the caption would stand at 12:59, the minute before the alarm.
wait_until 30 caption_is "$window" 13:01 || fail "the caption stopped at $(caption_of "$window")"
box_is_open || fail "the box closed by itself"
echo "the caption followed the minute to 13:01 while the box stood open"

xdotool windowactivate "$window"
wait_until 20 caption_is "$window" Horiva || fail "the window was not restored"
# The label's text changes every 100 ms: a few pictures of the window must differ.
pictures=$(mktemp -d)
on_exit 'rm -rf "$pictures"'
label_changes() {
    import -window "$window" "$pictures/$(date +%s%N).png" 2>/dev/null || return 1
    [ "$(md5sum "$pictures"/*.png | cut -d' ' -f1 | sort -u | wc -l)" -ge 3 ]
}
wait_until 20 label_changes || fail "the time label stood still while the box was open"
box_is_open || fail "the box closed by itself"
echo "the time label went on changing while the box stood open"

xdotool windowactivate --sync "$box"
xdotool key Return
wait_for_window_count Alarma 0 >/dev/null || fail "Return left the box open"
sleep 1 # ten seconds on the fake clock
box_is_open && fail "the alarm was raised again after its box was closed"

# A second alarm, acknowledged while the window stays minimised: once its box is closed, the
# window asks for attention no more (neither the window manager's mark nor the urgency hint).
is_urgent() { xprop -id "$1" WM_HINTS 2>/dev/null | grep -qi urgent; }
xdotool windowminimize "$window"
wait_until 20 is_minimised "$window" || fail "the window was not minimised again"
minute=$(caption_of "$window")
next_alarm=$(date -u -d "2026-12-13 $minute:00 2 minutes" +%H:%M)
xdotool windowactivate "$window"
wait_until 20 caption_is "$window" Horiva || fail "the window was not restored again"
wait_back_in_place "$window" "$place" || fail "the window was restored elsewhere"
click_alarm_background "$window"
prompt=$(wait_for_window "Alarma de Horiva" 20) || fail "a background click opened no prompt"
xdotool windowfocus --sync "$prompt"
xdotool type --delay 50 "$next_alarm"
xdotool key Return
wait_for_window_count "Alarma de Horiva" 0 >/dev/null || fail "the prompt stayed open"
xdotool windowminimize "$window"
wait_until 20 is_minimised "$window" || fail "the window was not minimised for the second alarm"
box=$(wait_for_window Alarma 60) || fail "the second alarm was not raised"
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
