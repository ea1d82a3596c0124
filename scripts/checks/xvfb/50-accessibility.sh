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
# Usage: 50-accessibility.sh BUILD_FOLDER (DISPLAY already set). It runs in a session bus of its
# own, with the accessibility bus started in it.
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1

source scripts/lib/xvfb.sh
source scripts/lib/wizard.sh

check_name=accessibility

source scripts/lib/a11y-bus.sh

# Debian's Python, which has pyatspi.
probe() {
    /usr/bin/python3 scripts/checks/xvfb/50-accessibility.py "$@"
}

# Starts program $1 with the bridge to the accessibility bus on, and the environment given after
# it (VAR=VALUE...); sets started to its process id, and ends it with the script.
start() {
    local program=$1
    shift
    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=es_ES.UTF-8 LC_ALL= "$@" "$build/bin/$program" \
        >/dev/null 2>&1 &
    started=$!
    on_exit "kill $started 2>/dev/null"
}

status=0

start Calculator
probe calculator || status=1
kill "$started" 2>/dev/null || true

start Horiva
probe horiva || status=1
probe font-chooser || status=1
kill "$started" 2>/dev/null || true

# The wizard with a stand-in text viewer and licence, so that the licence question comes at once.
fixture=$(mktemp -d)
on_exit 'rm -rf "$fixture"'
make_wine_fixture "$fixture"
start Instalación "${wizard_env[@]}"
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
