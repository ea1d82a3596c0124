#!/usr/bin/env bash
# Starts the real wizard under Xvfb with a fixture Wine prefix and saves its three pages:
# docs/screenshots/setup-1.png (welcome), setup-2.png (licence agreement), setup-3.png (copy),
# and setup-question.png (the licence question over the welcome page).
# Usage: scripts/screenshots/setup.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
source scripts/lib/xvfb.sh
start_xvfb

fixture=$(mktemp -d)
mkdir -p "$fixture/prefix/dosdevices/c:/install" "$fixture/bin"
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\n' >"$fixture/prefix/dosdevices/c:/install/EULA.TXT"
printf '#!/bin/sh\nexit 0\n' >"$fixture/prefix/dosdevices/c:/install/install.com"
printf '#!/bin/sh\nexit 0\n' >"$fixture/bin/notepad.exe"
chmod +x "$fixture/prefix/dosdevices/c:/install/install.com" "$fixture/bin/notepad.exe"

title="Instalación de Tarvel Vorda 1.0 Beta"
WINEPREFIX="$fixture/prefix" PATH="$fixture/bin:$PATH" LANG=C.UTF-8 \
    "$build/bin/Instalación" 2>/dev/null &
wizard=$!
trap 'kill "$wizard" 2>/dev/null || true; rm -rf "$fixture"; kill "$XVFB_PID" 2>/dev/null || true' EXIT

# Waits until exactly $1 windows of the wizard are up and prints the newest.
wait_for_count() { wait_for_window_count "$title" "$1"; }
# Clicks Command$2 of page $1 (buttons at twips 1080, 2160, 3720 by 2760, 73 x 25 pixels).
click_button() {
    local x
    case $2 in 1) x=72 ;; 2) x=144 ;; 3) x=248 ;; esac
    xdotool mousemove --window "$1" $((x + 36)) $((184 + 12)) click 1
}

mkdir -p docs/screenshots
form1=$(wait_for_count 1)
sleep 0.5
capture_window "$form1" docs/screenshots/setup-1.png

click_button "$form1" 2
question=$(wait_for_count 2)
sleep 0.5
import -window root -crop 800x600+0+0 +repage docs/screenshots/setup-question.png
xdotool windowfocus --sync "$question"
xdotool key Return
sleep 0.5
form2=$(wait_for_count 1)
sleep 0.3
capture_window "$form2" docs/screenshots/setup-2.png

click_button "$form2" 2
sleep 0.5
form3=$(wait_for_count 1)
sleep 0.3
capture_window "$form3" docs/screenshots/setup-3.png
