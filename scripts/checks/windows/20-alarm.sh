#!/usr/bin/env bash
# Horiva as a Windows program under Wine: its clock runs second by second, a click on its
# background opens the alarm prompt, an alarm typed there for a time already past is raised at
# once with its box, the clock goes on while the box is up, and Alt+S ends the program.
# Usage: 20-alarm.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1
source scripts/lib/xvfb.sh
source scripts/lib/alarm.sh
source scripts/windows/lib/wine.sh

check_name="alarm on windows"
log=$(mktemp)
on_exit 'rm -f "$log"'
on_fault 'cat "$log"'

LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Horiva.exe" >"$log" 2>&1 &
horiva=$!
on_exit 'kill "$horiva" 2>/dev/null'
window=$(wait_for_window Horiva 60) || fail "no window titled Horiva"

# The time label's pixels, sampled every 0.2 s: they must change at least once in every 1.2 s
# (a label that changes each second, plus the sampling period).
label_pixels() { import -window "$window" -crop 134x40+0+20 +repage -depth 8 rgb:- | md5sum; }
clock_runs_for() {
    local seconds=$1 last changed now start
    last=$(label_pixels)
    changed=${EPOCHREALTIME//[!0-9]/}
    start=$changed
    while :; do
        now=${EPOCHREALTIME//[!0-9]/}
        ((now - start < seconds * 1000000)) || return 0
        if [ "$(label_pixels)" != "$last" ]; then
            last=$(label_pixels)
            changed=$now
        elif ((now - changed > 1400000)); then
            echo "the clock stood still for $(((now - changed) / 1000)) ms" >&2
            return 1
        fi
        sleep 0.2
    done
}
clock_runs_for 4 || fail "the clock does not run"

click_alarm_background "$window"
prompt=$(wait_for_window "Alarma de Horiva" 10) || fail "a background click opened no prompt"
xdotool windowfocus --sync "$prompt"
xdotool type --delay 50 "0:00"
xdotool key Return
box=$(wait_for_window Alarma 10) || fail "the alarm was not raised"
clock_runs_for 3 || fail "the clock stopped while the alarm's box was up"
xdotool key --window "$box" Return
wait_until 10 window_count_is Alarma 0 || fail "the alarm's box stayed"

xdotool windowfocus --sync "$window" key alt+s
wait_for_exit "$horiva" 10 || fail "Alt+S did not end the program"
echo "alarm on windows: the clock runs, the prompt, the alarm and its box, Alt+S"
