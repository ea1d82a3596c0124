#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Horiva as a Windows program under Wine: its clock runs second by second, a click on its
# background opens the alarm prompt, an alarm typed there for a time already past is raised at
# once with three beeps (the X bell Wine rings for them, rung three times about 400 ms apart)
# and its box, the clock goes on after it; Return after a box closed with Return still opens
# the prompt, after the prompt's own and after the font chooser's; Alt+S ends the program.
# Usage: 20-alarm.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "alarm on windows" "$@"
source scripts/lib/programs/alarm.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Horiva.exe" >"$programs_log" 2>&1 &
horiva=$!
on_exit 'kill "$horiva" 2>/dev/null'
window=$(wait_for_window Horiva 60) || fail "no window titled Horiva"

wait_for_new_times "$window" 10 3 || fail "the clock does not run"

start_counting_bells "$build" || fail "the X bell cannot be counted"
set_alarm "$window" 0:00 || fail "the alarm could not be set"
box=$(wait_for_window Alarma 10) || fail "the alarm was not raised"
wait_for_bells 3 || fail "the alarm did not beep three times"
bells_apart 3 || fail "the alarm's three beeps were not paced"
# The box stands over the small window, the time label too; Return reaches it, the foreground
# window.
xdotool key --window "$box" Return
wait_until 10 window_count_is Alarma 0 || fail "the alarm's box stayed"
wait_for_new_times "$window" 10 2 || fail "the clock stood still after the alarm's box"
[ "$(bells_rung)" -eq 3 ] || fail "the alarm beeped $(bells_rung) times, not 3: $(tr "\n" " " <"$_bells_heard")"

# Every Return acts, also the first after a box closed with Return (keys go to the foreground
# window, Horiva's once a box has closed).
expect_return_after_boxes "after the alarm's box"

xdotool windowfocus --sync "$window" key alt+s
wait_for_exit "$horiva" 10 || fail "Alt+S did not end the program"
echo "alarm on windows: the clock runs, the prompt, the alarm's three beeps and its box," \
    "Return after boxes, Alt+S"
