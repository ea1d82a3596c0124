#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The three programs as a screen reader finds them, over the desktop's accessibility bus (AT-SPI):
# every window named by its caption; the calculator's buttons named by their captions and
# described with what they do and their key; the readout named "Resultado", its value read and
# told after every button pressed and every key typed, and announced as a notification after the
# keys that give a result (not after digits, "." or Backspace); Horiva's clock
# named "Hora" and its background a button "Fijar alarma", focused and described by the time,
# whose press (or Return) opens the alarm prompt; every field of the font chooser named; each
# wizard page a dialog described by its texts, which come before its buttons. What Orca itself
# says is checked by 51-orca.sh.
# Usage: 50-accessibility.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check accessibility "$@"
source scripts/lib/desktop/accessibility-bus.sh
source scripts/lib/programs/wizard.sh

start_accessibility_bus
# What a screen reader finds in each program (Debian's Python, which has pyatspi).
probe() {
    /usr/bin/python3 scripts/checks/xvfb/50-accessibility.py "$@"
}

status=0

start_program Calculator
probe calculator || status=1
kill "$started" 2>/dev/null || true

start_program Horiva
probe horiva || status=1
probe font-chooser || status=1
kill "$started" 2>/dev/null || true

# The wizard with a stand-in text viewer and licence, so that the licence question comes at once.
make_wine_fixture "$work/fixture"
start_program Instalación "${wizard_env[@]}"
if probe setup; then
    wait_for_exit "$started" 10 || {
        echo "accessibility: the wizard did not end on Salir" >&2
        status=1
    }
else
    status=1
fi

[ $status -eq 0 ] && echo "accessibility: all checks passed"
exit $status
