#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The real wizard, end to end, with a fixture Wine prefix: a stand-in copier at
# c:\install\install.com and a stand-in notepad.exe early on PATH record how they were started.
# Walks every transition: the viewer gets the licence file, the question is answered from the
# keyboard, going back keeps the program running and asks again, "Instalar" while the copier
# runs starts no second one and once it has ended starts one again, a copier that succeeds shows
# nothing, a copier that cannot start is reported, a copier that starts and then fails (status 3
# after "no space left" on its error output) is reported with its status and that line while
# the page stays and "Instalar" still starts another, and a No or "Salir" ends the program.
# Usage: 30-setup.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "setup wizard" "$@"
source scripts/lib/programs/wizard.sh

fixture=$work/fixture
make_wine_fixture "$fixture"
drive="$fixture/prefix/dosdevices/c:"
start_program Instalación "${wizard_env[@]}"
wizard=$started

form1=$(wait_for_wizard_windows 1 "welcome page")
click_wizard_button "$form1" 2
question=$(wait_for_wizard_windows 2 "licence question over the welcome page")
wait_for_lines "$fixture/viewer.log" 1 || fail "the viewer was not started"
[ "$(cat "$fixture/viewer.log")" = "$drive/install/EULA.TXT" ] \
    || fail "viewer started with '$(cat "$fixture/viewer.log")'"
press_keys "$question" Return # Sí
form2=$(wait_for_wizard_windows 1 "agreement page after Sí")
[ "$form2" != "$form1" ] || fail "the welcome page is still up"

# Back to the welcome page: the agreement page closes first, and the program goes on.
click_wizard_button "$form2" 1
form1=$(wait_for_wizard_windows 1 "welcome page after going back")
kill -0 "$wizard" 2>/dev/null || fail "the wizard ended on going back"
click_wizard_button "$form1" 2
question=$(wait_for_wizard_windows 2 "licence question, second time")
wait_for_lines "$fixture/viewer.log" 2 || fail "the viewer was not started again"
press_keys "$question" Return # Sí
form2=$(wait_for_wizard_windows 1 "agreement page, second time")

click_wizard_button "$form2" 2
form3=$(wait_for_wizard_windows 1 "copy page")
xprop -id "$form3" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY \
    || fail "the copy page is not a utility window, so taskbars would list it"

# One copier at a time: "Instalar" while the copier runs starts nothing (it beeps); once the
# copier has ended, it starts one again. This copier runs until it is let go.
cp "$drive/install/install.com" "$fixture/install.good"
printf '#!/bin/sh\necho "copier $*" >>"%s/copier.log"\nwhile [ ! -e "%s/let-go" ]; do sleep 0.1; done\n' \
    "$fixture" "$fixture" >"$drive/install/install.com"
click_wizard_button "$form3" 2
wait_for_lines "$fixture/copier.log" 1 || fail "the copier did not start"
click_wizard_button "$form3" 2
sleep 1
[ "$(grep -c '^copier $' "$fixture/copier.log")" -eq 1 ] \
    || fail "Instalar started another copier while one ran: $(cat "$fixture/copier.log")"
[ "$(wizard_windows)" = "$form3" ] || fail "the copy page changed after Instalar"
# Let go, the copier ends well; once the wizard has been told, Instalar starts one again (a
# click before that only beeps).
: >"$fixture/let-go"
started_again() {
    click_wizard_button "$form3" 2
    wait_until 3 has_lines "$fixture/copier.log" 2
}
wait_until 20 started_again || fail "Instalar did not start the copier again once it had ended"
cp "$fixture/install.good" "$drive/install/install.com"
# The copiers have ended well: that shows nothing, however long one waits.
sleep 1
[ "$(wizard_windows)" = "$form3" ] || fail "the copy page changed after the copiers ended"
copiers=$(grep -c '^copier $' "$fixture/copier.log")

# A copier that cannot start is reported, and the page stays. (What the boxes say is checked by
# tst_wizard and tst_commandline: Qt's message boxes offer their text to no X client.)
mv "$drive/install/install.com" "$drive/install/install.bak"
click_wizard_button "$form3" 2
warning=$(wait_for_wizard_windows 2 "warning for a missing copier")
press_keys "$warning" Return
wait_for_wizard_windows 1 "copy page after the warning" >/dev/null
mv "$drive/install/install.bak" "$drive/install/install.com"

# A copier that starts and then fails is reported with its status and the last line of its
# error output, which also reaches the wizard's own; the page stays, and Instalar starts another.
printf '#!/bin/sh\necho "copier $*" >>"%s/copier.log"\necho copiando >&2\necho "no space left" >&2\nexit 3\n' \
    "$fixture" >"$drive/install/install.com"
for run in first second; do
    click_wizard_button "$form3" 2
    warning=$(wait_for_wizard_windows 2 "warning for the failed copier, $run time")
    press_keys "$warning" Return
    wait_for_wizard_windows 1 "copy page after the failed copier's warning" >/dev/null
done
[ "$(wizard_windows)" = "$form3" ] || fail "the copy page changed after the failed copier"
copiers=$((copiers + 2))
[ "$(grep -c '^copier $' "$fixture/copier.log")" -eq "$copiers" ] || fail "copier log: $(cat "$fixture/copier.log")"
grep -qx "no space left" "$programs_log" || fail "the copier's error output did not reach the wizard's"
cp "$fixture/install.good" "$drive/install/install.com"

# Back from the copy page: the licence opens again and the question comes again; No ends it.
click_wizard_button "$form3" 1
question=$(wait_for_wizard_windows 1 "licence question after going back")
wait_for_lines "$fixture/viewer.log" 3 || fail "the viewer was not started after going back"
press_keys "$question" Tab Return # No
wait_for_exit "$wizard" 5 || fail "the wizard did not end cleanly after No"
[ "$(wc -l <"$fixture/copier.log")" -eq "$copiers" ] || fail "the copier ran again"

# "Salir" ends the program at once.
start_program Instalación "${wizard_env[@]}"
wizard=$started
form1=$(wait_for_wizard_windows 1 "welcome page, second run")
click_wizard_button "$form1" 3
wait_for_exit "$wizard" 5 || fail "the wizard did not end cleanly after Salir"
echo "setup wizard: viewer, question, back and forth, one copier at a time, a missing and a" \
    "failing copier reported, No and Salir as expected"
