#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Starts the real alarm clock under Xvfb and saves alarm.png (the clock), alarm-prompt.png (the
# clock with the alarm prompt) and alarm-font.png (the font chooser). The clock stands still at
# 10:09:26, so the pictures change only when the window does.
# Usage: scripts/screenshots/alarm.sh [build folder, default build] [output folder, default
# docs/screenshots]
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../lib/run/check.sh"
begin_check "alarm pictures" "$@"
out=${2:-docs/screenshots}
source scripts/lib/desktop/xvfb.sh
source scripts/lib/desktop/fake-clock.sh
source scripts/lib/programs/alarm.sh
start_xvfb
fixed_clock_env 10:09:26

# Saves the part of the screen that holds windows $2... (plus a margin) to $1.
capture_windows() {
    local out=$1 left=100000 top=100000 right=0 bottom=0 id x y w h
    shift
    for id in "$@"; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        x=$X y=$Y w=$WIDTH h=$HEIGHT
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + w > right)) && right=$((x + w))
        ((y + h > bottom)) && bottom=$((y + h))
    done
    left=$((left - 8)) top=$((top - 8)) right=$((right + 8)) bottom=$((bottom + 8))
    import -window root -crop "$((right - left))x$((bottom - top))+${left}+${top}" +repage "$out"
}

start_program Horiva "${fixed_clock[@]}"
horiva=$started
on_exit 'remove_fake_clock_leftovers "$horiva"'
window=$(wait_for_window Horiva 10)
# The first tick, half a second after the start, fills the time.
wait_until 10 alarm_label_drawn "$window"
wait_until_steady 5 window_pixels "$window" >/dev/null
mkdir -p "$out"
capture_window "$window" "$out/alarm.png"

click_alarm_background "$window"
prompt=$(wait_for_window "Alarma de Horiva" 10)
# The prompt opens centred over the smaller clock; set it below so that both show.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowmove --sync "$prompt" $((X - 60)) $((Y + HEIGHT + 12))
xdotool windowfocus --sync "$prompt"
xdotool type --delay 50 "7:30"
wait_until_steady 5 window_pixels "$prompt" >/dev/null
capture_windows "$out/alarm-prompt.png" "$window" "$prompt"
# Cancel: an accepted time earlier than now would raise the alarm at once.
xdotool key Escape
wait_for_window_count "Alarma de Horiva" 0 >/dev/null

press_keys "$window" alt+f
chooser=$(wait_for_window Fuente 10)
wait_until_steady 5 window_pixels "$chooser" >/dev/null
capture_window "$chooser" "$out/alarm-font.png"
press_keys "$chooser" Escape
# "&Salir": a program that ends normally lets libfaketime remove what it shared.
press_keys "$window" alt+s
wait_for_exit "$horiva" 10
echo "$out/alarm.png" "$out/alarm-prompt.png" "$out/alarm-font.png"
