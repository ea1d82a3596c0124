#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Horiva from the keyboard on a real X server: Return, keypad Enter and Space on the window open
# the alarm prompt, as a click on the background does; Escape there cancels it; an alarm typed
# after Return is raised; the menu keeps its access keys (Alt+F opens the font chooser, Alt+S
# ends the program).
# Usage: 21-alarm-keys.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "alarm keys" "$@"

start_program Horiva
horiva=$started
window=$(wait_for_window Horiva 20) || fail "no window titled Horiva"

for key in Return KP_Enter space; do
    press_keys "$window" "$key"
    prompt=$(wait_for_window "Alarma de Horiva" 20) || fail "$key opened no prompt"
    press_keys "$prompt" Escape
    wait_for_window_count "Alarma de Horiva" 0 >/dev/null || fail "Escape left the prompt open"
done

# An alarm at 0:00:00, set from the keyboard alone, is reached at once.
press_keys "$window" Return
prompt=$(wait_for_window "Alarma de Horiva" 20) || fail "Return opened no prompt"
xdotool windowfocus --sync "$prompt"
xdotool type --delay 50 "0:00"
xdotool key Return
box=$(wait_for_window Alarma 20) || fail "the alarm set from the keyboard was not raised"
press_keys "$box" Return
wait_for_window_count Alarma 0 >/dev/null || fail "Return left the alarm's box open"

press_keys "$window" alt+f
chooser=$(wait_for_window Fuente 20) || fail "Alt+F opened no font chooser"
press_keys "$chooser" Escape
wait_for_window_count Fuente 0 >/dev/null || fail "Escape left the font chooser open"

press_keys "$window" alt+s
wait_for_exit "$horiva" 10 || fail "did not end cleanly after Alt+S"
echo "alarm keys: all checks passed"
