#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Starts the real wizard under Xvfb with a fixture Wine prefix and saves its three pages:
# setup-1.png (welcome), setup-2.png (licence agreement), setup-3.png (copy), and
# setup-question.png (the licence question over the welcome page).
# Usage: scripts/screenshots/setup.sh [build folder, default build] [output folder, default
# docs/screenshots]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=${2:-docs/screenshots}
source scripts/lib/xvfb.sh
source scripts/lib/wizard.sh
start_xvfb

fixture=$(mktemp -d)
on_exit 'rm -rf "$fixture"'
make_wine_fixture "$fixture"
env "${wizard_env[@]}" "$build/bin/Instalación" 2>/dev/null &
wizard=$!
on_exit 'kill "$wizard" 2>/dev/null'

# Waits until exactly $1 windows of the wizard are up and prints the newest.
wait_for_count() { wait_for_window_count "$wizard_title" "$1"; }
is_gone() { ! titled_windows "$wizard_title" | grep -qx "$1"; }
# Waits until page $1 has closed and the one page after it is up, and prints that page once
# what it shows has settled.
next_page() {
    local page
    wait_until 10 is_gone "$1" && page=$(wait_for_count 1) || return 1
    wait_until_steady 5 window_pixels "$page" >/dev/null
    echo "$page"
}
screen_pixels() { import -window root -crop 800x600+0+0 +repage -depth 8 rgb:- | md5sum; }

mkdir -p "$out"
form1=$(wait_for_count 1)
wait_until_steady 5 window_pixels "$form1" >/dev/null
capture_window "$form1" "$out/setup-1.png"

click_wizard_button "$form1" 2
question=$(wait_for_count 2)
wait_until_steady 5 screen_pixels >/dev/null
import -window root -crop 800x600+0+0 +repage "$out/setup-question.png"
press_keys "$question" Return
form2=$(next_page "$form1")
capture_window "$form2" "$out/setup-2.png"

click_wizard_button "$form2" 2
form3=$(next_page "$form2")
capture_window "$form3" "$out/setup-3.png"
echo "$out/setup-1.png" "$out/setup-question.png" "$out/setup-2.png" "$out/setup-3.png"
