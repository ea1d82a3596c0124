#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# What Orca, the desktop's screen reader, really says in the three programs, read from its debug
# log (its speech goes nowhere: no synthesizer is set up for it). The calculator's results are
# spoken wherever the focus is, and only they (12+7= then 1/x says 12, 19 and 0,05…, nothing
# for the digits); Horiva, once active, is "Fijar alarma, push
# button" described by the time, and Return opens the alarm prompt from there; each page of the
# wizard is a dialog read with its heading and text as it opens, with no run of spaces.
# Usage: 51-orca.sh BUILD_FOLDER (DISPLAY already set). Orca runs with the C locale, the
# programs in Spanish.
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check orca "$@"
source scripts/lib/desktop/accessibility-bus.sh
source scripts/lib/programs/wizard.sh

command -v orca >/dev/null || fail "no orca (package orca)"
start_accessibility_bus
log=$work/orca.log

# Orca's settings of its own: no speech synthesizer (what it would say is still logged), no
# braille, and a log written line by line, so that it can be read while Orca runs.
mkdir "$work/prefs"
cat >"$work/prefs/user-settings.conf" <<'SETTINGS'
{
    "general": {"speechServerFactory": "", "enableBraille": false},
    "pronunciations": {},
    "keybindings": {},
    "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": "",
                             "enableBraille": false}}
}
SETTINGS
cat >"$work/prefs/orca-customizations.py" <<'CUSTOM'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
CUSTOM

# Its desktop settings (the screen reader turned on) kept in memory, not in the user's own.
env LANG=C.UTF-8 LC_ALL='' GSETTINGS_BACKEND=memory \
    orca --user-prefs "$work/prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
on_exit "kill -INT $orca_pid 2>/dev/null"

# What Orca said, one utterance a line, from line $1 of the log on.
spoken_since() {
    # Each line is "TIME - SPEECH OUTPUT: 'TEXT'", then a voice and its settings, "{...}".
    tail -n "+$1" "$log" 2>/dev/null \
        | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? \?{.*}$/\1/p"
}

mark=1
# Starts a new stretch of the log: later checks look only at what is said from here on.
mark() {
    mark=$(($(wc -l <"$log") + 1))
}

said() {
    spoken_since "$mark" | grep -qE -- "$1"
}

# Waits until Orca has said something matching the extended regular expression $1 since the
# mark; $2 says what that is, for the failure.
heard() {
    wait_until 15 said "$1" && return 0
    echo "orca: did not hear $2; it said since the last step:" >&2
    spoken_since "$mark" | sed 's/^/    /' >&2
    exit 1
}

heard_nothing_like() {
    if said "$1"; then
        echo "orca: heard $2:" >&2
        spoken_since "$mark" | grep -E -- "$1" | sed 's/^/    /' >&2
        exit 1
    fi
}

wait_until 30 said "^Screen reader on" || fail "Orca did not start: $(tail -n 3 "$work/orca.out")"

# The calculator: the result of 1 + 2, spoken after Return while the focus stays on "0".
mark
start_program Calculator
window=$(wait_for_window Calculadora)
xdotool windowfocus --sync "$window"
heard "^0 push button" "the calculator's focused button"
mark
xdotool key --delay 150 1 plus 2 Return
heard "^return" "the Return key"
heard "^notification Resultado" "the result announced"
heard "^3\.?$" "the result, 3"

# Only results are announced, in order and without the separator a typed number ends with:
# 12 + 7 = then 1/x (the key R) says 12, 19 and the reciprocal, and nothing for the digits.
results_announced() {
    spoken_since "$mark" | awk 'announced { print; announced = 0 } /^notification Resultado/ { announced = 1 }' \
        | sed 's/\.$//' | paste -sd ' '
}
results_are() {
    [ "$(results_announced)" = "$1" ]
}
mark
xdotool key --delay 150 Escape
heard "^notification Resultado" "the cleared readout announced"
mark
xdotool key --delay 150 1 2 plus 7 Return r
expected="12 19 0,0526315789473684"
wait_until 15 results_are "$expected" \
    || fail "announced '$(results_announced)', not '$expected'; it said: $(spoken_since "$mark" | paste -sd '|')"
kill "$started"
echo "orca: the calculator's results are spoken, and only they"

# Horiva: the background button with the time, and Return there opens the prompt.
mark
start_program Horiva
window=$(wait_for_window Horiva)
atspi wait-text Horiva Horiva Hora '^[0-9]{1,2}:[0-9]{2}:[0-9]{2}$'
xdotool windowfocus --sync "$window"
heard "^Fijar alarma push button" "'Fijar alarma' as Horiva opens"
heard "^Hora [0-9]{1,2}:[0-9]{2}:[0-9]{2}" "the time as its description"
mark
xdotool key Return
heard "^Alarma de Horiva dialog" "the alarm prompt"
xdotool key Escape
kill "$started"
echo "orca: Horiva's 'Fijar alarma' and the time are spoken"

# The wizard: the welcome page read as it opens.
make_wine_fixture "$work/fixture"
mark
start_program Instalación "${wizard_env[@]}"
window=$(wait_for_window "$wizard_title")
xdotool windowfocus --sync "$window"
heard "^Instalación de Tarvel Vorda 1\.0 Beta dialog" "the welcome page as a dialog"
heard "¡Bienvenido!" "the welcome heading"
heard "Este programa de instalación instalará Tarvel Vorda 1\.0 Beta\. Presione el botón siguiente" \
    "the welcome text, in one run"
heard "^Siguiente > push button" "the focused button"
heard_nothing_like "  " "a run of spaces"
[ "$(spoken_since "$mark" | grep -c "Este programa de instalación")" -eq 1 ] \
    || fail "the welcome text was read more than once: $(spoken_since "$mark")"

# Forward to the copy page, from the keyboard: Siguiente, Sí to the licence question, Siguiente.
xdotool key Return
question=$(wait_for_wizard_windows 2 "no licence question")
mark
press_keys "$question" Return
wait_for_wizard_window_gone "$window" "the welcome page stayed after Sí"
licence=$(wait_for_wizard_windows 1 "no licence page")
press_keys "$licence" Return
wait_for_wizard_window_gone "$licence" "the licence page stayed after Siguiente"
copy=$(wait_for_wizard_windows 1 "no copy page")
xdotool windowfocus --sync "$copy"
heard "^Instalación de Tarvel Vorda 1\.0 Beta dialog.*Copiado de archivos\. Pulse el botón instalar" \
    "the copy page as a dialog with its heading and text"
heard "^Instalar push button" "the copy page's focused button"
kill "$started"
echo "orca: the wizard's pages are read with their heading and text"

echo "orca: all checks passed"
