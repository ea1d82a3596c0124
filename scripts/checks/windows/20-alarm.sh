#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Horiva as a Windows program under Wine: its clock runs second by second, a click on its
# background opens the alarm prompt, an alarm typed there for a time already past is raised at
# once with its box, the clock goes on after it, and Alt+S ends the program.
# Usage: 20-alarm.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1
source scripts/lib/desktop/x-windows.sh
source scripts/lib/programs/alarm.sh
source scripts/windows/lib/wine.sh

check_name="alarm on windows"
log=$(mktemp)
on_exit 'rm -f "$log"'
on_fault 'cat "$log"'

LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Horiva.exe" >"$log" 2>&1 &
horiva=$!
on_exit 'kill "$horiva" 2>/dev/null'
window=$(wait_for_window Horiva 60) || fail "no window titled Horiva"

wait_for_new_times "$window" 10 3 || fail "the clock does not run"

set_alarm "$window" 0:00 || fail "the alarm could not be set"
box=$(wait_for_window Alarma 10) || fail "the alarm was not raised"
# The box stands over the small window, the time label too; Return reaches it, the foreground
# window.
xdotool key --window "$box" Return
wait_until 10 window_count_is Alarma 0 || fail "the alarm's box stayed"
wait_for_new_times "$window" 10 2 || fail "the clock stood still after the alarm's box"

xdotool windowfocus --sync "$window" key alt+s
wait_for_exit "$horiva" 10 || fail "Alt+S did not end the program"
echo "alarm on windows: the clock runs, the prompt, the alarm and its box, Alt+S"
