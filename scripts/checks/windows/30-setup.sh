#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The wizard walked as a Windows user walks it, under Wine, with a stand-in c:\install in the
# prefix: "Siguiente >" has Wine's own notepad open the licence maximised and in front; closed
# with Alt+F4, it gives the question back, and No ends the wizard. Again with Sí: "Instalar"
# starts the stand-in install.com (a MinGW console program) that puts a marker into c:\Vorda,
# and a copier that ends with status 3 is reported in the box with its status and last line.
# Under Wine without a window manager keys go to Windows' foreground window and a click on a
# window not yet in front may be lost: each step waits for its window to be in front.
# Usage: 30-setup.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1
source scripts/lib/desktop/x-windows.sh
source scripts/lib/programs/wizard.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

check_name="setup on windows"
log=$(mktemp)
on_exit 'rm -f "$log"'
on_fault 'cat "$log"; mkdir -p "$build/screenshots"; import -window root "$build/screenshots/setup-failed.png"'

drive=$WINEPREFIX/drive_c
rm -rf "$drive/install" "$drive/Vorda"
mkdir -p "$drive/install"
on_exit 'rm -rf "$drive/install" "$drive/Vorda"'
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\r\n' >"$drive/install/EULA.TXT"
good_copier=$(windows_tool "$build" stand-in-copier)
failing_copier=$(windows_tool "$build" stand-in-copier FAIL)
cp "$good_copier" "$drive/install/install.com"

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
clipboard_has() { clipboard | grep -qF -- "$1"; }

wait_for_count() { wait_for_window_count "$wizard_title" "$1" || fail "$2"; }
notepad_windows() { xdotool search --onlyvisible --name 'EULA' 2>/dev/null || true; }
first_notepad() { notepad_windows | head -n 1 | grep .; }
# Whether Windows says notepad's window is maximised and in the foreground.
notepad_maximised_in_front() {
    window_state "$build" "EULA.TXT - Bloc de notas" | grep -q 'maximised 1 foreground 1$'
}
wizard_in_front() { window_state "$build" "$wizard_title" | grep -q 'foreground 1$'; }
no_notepad() { [ -z "$(notepad_windows)" ]; }
# As a user answers the question: notepad, in front with the licence, is closed (Alt+F4: Wine
# sends keys to the Windows foreground window, whichever X window has the focus), and Windows
# brings the question back to the front; then keys $@ answer it.
answer_after_reading() {
    wait_until 30 notepad_maximised_in_front ||
        fail "notepad is not maximised in front: $(window_state "$build" "EULA.TXT - Bloc de notas")"
    xdotool key alt+F4
    wait_until 10 no_notepad || fail "Alt+F4 did not close notepad"
    wait_until 10 wizard_in_front || fail "the question did not come back to the front"
    xdotool key "$@"
}
start_wizard() {
    LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Instalación.exe" >>"$log" 2>&1 &
    wizard=$!
    on_exit 'kill "$wizard" 2>/dev/null'
}

# The page in front (a box shares the title; the topmost is asked), then button $1 clicked.
click_in_front() {
    wait_until 30 wizard_in_front || fail "the wizard's window did not come to the front"
    click_windows_place "$build" "$wizard_title" "wizard.Command$1"
}
# Prints the one visible window with the wizard's title once it is not $1: the next page.
another_page() {
    local id
    window_count_is "$wizard_title" 1 || return 1
    id=$(titled_windows "$wizard_title")
    [ "$id" != "$1" ] && echo "$id"
}
next_page() { wait_until 20 another_page "$1" || fail "$2"; }

# The licence in notepad, maximised and in front; No ends the wizard.
start_wizard
wait_for_count 1 "no welcome page" >/dev/null
click_in_front 2 # Siguiente >
wait_for_count 2 "no licence question" >/dev/null
wait_until 30 first_notepad >/dev/null || fail "notepad did not open the licence"
answer_after_reading Tab Return # No
wait_for_exit "$wizard" 10 || fail "No did not end the wizard"

# Sí, then the copy page: Instalar runs the copier, which puts its marker into c:\Vorda.
start_wizard
form1=$(wait_for_count 1 "no welcome page, second run")
click_in_front 2
wait_for_count 2 "no licence question, second run" >/dev/null
answer_after_reading Return # Sí
form2=$(next_page "$form1" "no agreement page after Sí")
click_in_front 2 # Siguiente >
next_page "$form2" "no copy page" >/dev/null
click_in_front 2 # Instalar
wait_until 20 test -f "$drive/Vorda/copiado.txt" || fail "the copier put nothing into c:\\Vorda"

# A copier that fails is reported with its status and its last line.
cp "$failing_copier" "$drive/install/install.com"
click_in_front 2
wait_for_count 2 "no warning for the failing copier" >/dev/null
wait_until 10 wizard_in_front || fail "the warning is not in front"
xdotool key ctrl+c
wait_until 10 clipboard_has "código de salida 3" ||
    fail "the warning does not give the status: $(clipboard)"
clipboard_has "no queda espacio en c:" || fail "the warning does not give the last line: $(clipboard)"
xdotool key Return
wait_for_count 1 "the warning stayed" >/dev/null
click_in_front 3 # Salir
wait_for_exit "$wizard" 10 || fail "Salir did not end the wizard"

echo "setup on windows: the licence in notepad, maximised and in front; No; the copier's" \
    "marker; a failing copier reported"
