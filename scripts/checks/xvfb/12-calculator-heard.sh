#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# What a user hears of the calculator's beep, with a PulseAudio server of the check's own whose
# sink's monitor is recorded: three pastes of a text that is no number, one right after the
# other, are heard as three bursts of sound, about 400 ms apart, and change nothing.
# Usage: 12-calculator-heard.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "calculator heard" "$@"
source scripts/lib/desktop/clipboard.sh
source scripts/lib/desktop/pulseaudio.sh

start_pulseaudio

start_program Calculator
calculator=$started
window=$(wait_for_window Calculadora 10) || fail "no window titled Calculadora"
offer_clipboard doce

start_recording "$work/pastes.raw"
xdotool windowfocus --sync "$window"
xdotool type --delay 20 '7'
xdotool key --delay 20 ctrl+v ctrl+v ctrl+v
wait_until 10 heard_count_is 3 ||
    fail "three refused pastes were heard as $(heard_bursts) (count, start+length in ms)"
heard=$(heard_bursts)
stop_recording
heard_apart "$heard"
echo "heard: $heard"

# Nothing changed: the readout, copied, is the 7 typed before.
xdotool key ctrl+c
wait_until 10 clipboard_holds 7 || fail "the readout is '$(clipboard)' after the pastes"
kill -0 "$calculator" 2>/dev/null || fail "the calculator ended"
echo "calculator heard: all checks passed"
