#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Starts the real calculator under Xvfb and saves its window to calculator.png.
# Usage: scripts/screenshots/calculator.sh [build folder, default build] [output folder, default
# docs/screenshots]
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../lib/run/check.sh"
begin_check "calculator picture" "$@"
out=${2:-docs/screenshots}
source scripts/lib/desktop/xvfb.sh
source scripts/lib/programs/calculator.sh
start_xvfb

start_program Calculator
window=$(wait_for_window Calculadora 10)
# A short chain, 8 + 2 * 3 =, so that the readout shows a result rather than the opening "0,".
click_calculator_keys "$window" 8 + 2 '*' 3
before=$(wait_until_steady 5 readout_pixels "$window")
click_calculator_keys "$window" =
readout_changed() { [ "$(readout_pixels "$window")" != "$before" ]; }
wait_until 10 readout_changed
wait_until_steady 5 window_pixels "$window" >/dev/null
mkdir -p "$out"
capture_window "$window" "$out/calculator.png"
echo "$out/calculator.png"
