#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Starts the real wizard under Xvfb with a fixture Wine prefix and saves its three pages:
# setup-1.png (welcome), setup-2.png (licence agreement), setup-3.png (copy), and
# setup-question.png (the licence question over the welcome page).
# Usage: scripts/screenshots/setup.sh [build folder, default build] [output folder, default
# docs/screenshots]
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../lib/run/check.sh"
begin_check "wizard pictures" "$@"
out=${2:-docs/screenshots}
source scripts/lib/desktop/xvfb.sh
source scripts/lib/programs/wizard.sh
start_xvfb

make_wine_fixture "$work/fixture"
start_program Instalación "${wizard_env[@]}"

# Waits until page $1 has closed and the one page after it is up, and prints that page once
# what it shows has settled.
next_page() {
    local page
    wait_for_wizard_window_gone "$1" "page $1 stayed up"
    page=$(wait_for_wizard_windows 1 "no page after page $1")
    wait_until_steady 5 window_pixels "$page" >/dev/null
    echo "$page"
}
screen_pixels() { import -window root -crop 800x600+0+0 +repage -depth 8 rgb:- | md5sum; }

mkdir -p "$out"
form1=$(wait_for_wizard_windows 1 "no welcome page")
wait_until_steady 5 window_pixels "$form1" >/dev/null
capture_window "$form1" "$out/setup-1.png"

click_wizard_button "$form1" 2
question=$(wait_for_wizard_windows 2 "no licence question")
wait_until_steady 5 screen_pixels >/dev/null
import -window root -crop 800x600+0+0 +repage "$out/setup-question.png"
press_keys "$question" Return
form2=$(next_page "$form1")
capture_window "$form2" "$out/setup-2.png"

click_wizard_button "$form2" 2
form3=$(next_page "$form2")
capture_window "$form3" "$out/setup-3.png"
echo "$out/setup-1.png" "$out/setup-question.png" "$out/setup-2.png" "$out/setup-3.png"
