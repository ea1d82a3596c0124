#!/usr/bin/env bash
# Starts the real calculator under Xvfb and saves its window to docs/screenshots/calculator.png.
# Usage: scripts/screenshots/calculator.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
source scripts/lib/xvfb.sh
start_xvfb

# A Spanish desktop, as the window was laid out for.
LANG=es_ES.UTF-8 LC_ALL= "$build/bin/Calculator" &
calculator=$!
trap 'kill "$calculator" 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true' EXIT
window=$(wait_for_window Calculadora 10)
# A short chain, 8 + 2 * 3 =, clicked at the buttons' centres (client pixels), so that the readout
# shows a result rather than the opening "0,".
for at in "64 56" "152 96" "64 136" "152 136" "104 136" "152 176"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $at click 1
    sleep 0.1
done
sleep 0.5
mkdir -p docs/screenshots
capture_window "$window" docs/screenshots/calculator.png
echo "docs/screenshots/calculator.png"
