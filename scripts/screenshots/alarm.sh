#!/usr/bin/env bash
# Starts the real alarm clock under Xvfb and saves docs/screenshots/alarm.png (the clock),
# alarm-prompt.png (the clock with the alarm prompt) and alarm-font.png (the font chooser).
# Usage: scripts/screenshots/alarm.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
source scripts/lib/xvfb.sh
start_xvfb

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

# A Spanish desktop, as the window was laid out for.
LANG=es_ES.UTF-8 LC_ALL= "$build/bin/Horiva" 2>/dev/null &
horiva=$!
trap 'kill "$horiva" 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true' EXIT
window=$(wait_for_window Horiva 10)
sleep 1.2
mkdir -p docs/screenshots
capture_window "$window" docs/screenshots/alarm.png

height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$window" 128 $((height - 5)) click 1
prompt=$(wait_for_window "Alarma de Horiva" 10)
# The prompt opens centred over the smaller clock; set it below so that both show.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowmove --sync "$prompt" $((X - 60)) $((Y + HEIGHT + 12))
xdotool windowfocus --sync "$prompt"
xdotool type --delay 50 "7:30"
sleep 0.5
capture_windows docs/screenshots/alarm-prompt.png "$window" "$prompt"
# Cancel: an accepted time earlier than now would raise the alarm at once.
xdotool key Escape
sleep 0.5

xdotool windowfocus --sync "$window"
xdotool key alt+f
chooser=$(wait_for_window Fuente 10)
sleep 0.5
capture_window "$chooser" docs/screenshots/alarm-font.png
xdotool windowfocus --sync "$chooser"
xdotool key Escape
echo docs/screenshots/alarm.png docs/screenshots/alarm-prompt.png docs/screenshots/alarm-font.png
