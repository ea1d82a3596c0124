#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Nothing of a dead wizard is left on screen: the wizard killed while a long copier runs takes
# its window with it at once, though the copier goes on (what watches the copier holds none of
# the wizard's descriptors, its X connection included).
# Usage: 32-setup-killed.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "setup killed" "$@"
source scripts/lib/programs/wizard.sh

fixture=$work/fixture
make_wine_fixture "$fixture"
drive="$fixture/prefix/dosdevices/c:"
# A copier that runs for long, and says where it runs.
printf '#!/bin/sh\necho $$ >"%s/copier.pid"\nexec sleep 60\n' "$fixture" >"$drive/install/install.com"
on_exit 'kill "$(cat "$fixture/copier.pid" 2>/dev/null)" 2>/dev/null'

env "${wizard_env[@]}" "$build/bin/Instalación" 2>/dev/null &
wizard=$!
on_exit 'kill -9 "$wizard" 2>/dev/null'

form1=$(wait_for_wizard_windows 1 "welcome page")
click_wizard_button "$form1" 2
question=$(wait_for_wizard_windows 2 "licence question")
press_keys "$question" Return # Sí
form2=$(wait_for_wizard_windows 1 "agreement page")
click_wizard_button "$form2" 2
form3=$(wait_for_wizard_windows 1 "copy page")
[ "$form3" != "$form2" ] || fail "the agreement page is still up"
click_wizard_button "$form3" 2
wait_until 10 test -s "$fixture/copier.pid" || fail "the copier did not start"

no_wizard_window() {
    [ -z "$(wizard_windows)" ]
}
killed_at=${EPOCHREALTIME/,/.}
kill -9 "$wizard"
wait "$wizard" 2>/dev/null || true
wait_until 10 no_wizard_window || fail "the dead wizard's window is still on screen"
gone_after=$(awk -v from="$killed_at" -v to="${EPOCHREALTIME/,/.}" 'BEGIN { printf "%.2f", to - from }')
kill -0 "$(cat "$fixture/copier.pid")" 2>/dev/null || fail "the copier ended with the wizard"
echo "setup killed: the window was gone $gone_after s after the kill, the copier runs on"
