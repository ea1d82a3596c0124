#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The wizard walked as a Windows user walks it, under Wine, with a stand-in c:\install in the
# prefix: "Siguiente >" has Wine's own notepad open the licence maximised and in front; closed
# with Alt+F4, it gives the question back, and No ends the wizard. Again, by keys alone, Return
# after each box acting at once: Sí, "Siguiente >", then "Instalar" starts the stand-in
# install.com (a MinGW console program) that puts a marker into c:\Vorda; a copier that ends
# with status 3 is reported in the box with its status and last line, and Return then starts it
# again; a copier that is not there, or is no program, is reported so, its path named once; a
# second "Instalar" while the copier runs beeps once (the X bell Wine rings) and starts none.
# Under Wine without a window manager keys go to Windows' foreground window and a click on a
# window not yet in front may be lost: each step waits for its window to be in front.
# Usage: 30-setup.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "setup on windows" "$@"
source scripts/lib/programs/wizard.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh
on_fault 'mkdir -p "$build/screenshots"; import -silent -window root "$build/screenshots/setup-failed.png"'

stand_in_install_folder
good_copier=$(windows_tool "$build" stand-in-copier)
failing_copier=$(windows_tool "$build" stand-in-copier FAIL)
waiting_copier=$(windows_tool "$build" stand-in-copier WAIT)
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
    LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Instalación.exe" >>"$programs_log" 2>&1 &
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

# Sí, then the copy page, by keys alone: the first Return after each box acts.
start_wizard
form1=$(wait_for_count 1 "no welcome page, second run")
wait_until 30 wizard_in_front || fail "the welcome page did not come to the front"
xdotool key Return # Siguiente >
wait_for_count 2 "no licence question, second run" >/dev/null
answer_after_reading Return # Sí
form2=$(next_page "$form1" "no agreement page after Sí")
wait_until 30 wizard_in_front || fail "the agreement page did not come to the front"
xdotool key Return # Siguiente >
next_page "$form2" "Return on the agreement page after the question's box opened no copy page" \
    >/dev/null
wait_until 30 wizard_in_front || fail "the copy page did not come to the front"
xdotool key Return # Instalar
wait_until 20 test -f "$drive/Vorda/copiado.txt" || fail "the copier put nothing into c:\\Vorda"

# The box that tells of a failure is answered with Return, and the next Return is "Instalar"
# again. Box texts are read through the clipboard (Ctrl+C copies a box's text).
# box_says EXPECTED WHAT: Return makes a box that says EXPECTED; Return closes it.
box_says() {
    # The box's copy must not be taken for an older one.
    printf 'nada' | xclip -selection clipboard -i >/dev/null 2>&1
    wait_until 10 clipboard_has nada || fail "xclip did not take the clipboard"
    xdotool key Return # Instalar
    wait_for_count 2 "no box for $2" >/dev/null
    wait_until 10 wizard_in_front || fail "the box for $2 is not in front"
    xdotool key ctrl+c
    wait_until 10 clipboard_has "$1" || fail "the box for $2 does not say '$1': $(clipboard)"
    xdotool key Return
    wait_for_count 1 "the box for $2 stayed" >/dev/null
    wait_until 10 wizard_in_front || fail "the copy page did not come back to the front after $2"
}
cp "$failing_copier" "$drive/install/install.com"
box_says "código de salida 3" "a failing copier"
clipboard_has "no queda espacio en c:" || fail "the warning does not give the last line: $(clipboard)"
box_says "código de salida 3" "a failing copier started with the first Return after its box"
rm "$drive/install/install.com"
box_says "No se encuentra el archivo." "a copier that is not there"
[ "$(clipboard | grep -o 'install\.com' | wc -l)" -eq 1 ] ||
    fail "the box for a missing copier names its path more than once: $(clipboard)"
printf 'Instalador\r\n' >"$drive/install/install.com"
box_says "El archivo no es un programa." "a copier that is no program"

# A second "Instalar" while the copier runs beeps once and starts no other copier.
cp "$waiting_copier" "$drive/install/install.com"
rm -f "$drive/Vorda/copiado.txt"
start_counting_bells "$build" || fail "the X bell cannot be counted"
xdotool key Return # Instalar
wait_until 20 test -f "$drive/Vorda/copiado.txt" || fail "the waiting copier did not start"
rm "$drive/Vorda/copiado.txt"
xdotool key Return # Instalar again
wait_for_bells 1 || fail "a second Instalar while the copier runs did not beep once"
sleep 1 # a quiet second: a second copier would put its marker by now
[ ! -f "$drive/Vorda/copiado.txt" ] || fail "a second Instalar started another copier"
[ "$(bells_rung)" -eq 1 ] || fail "a second Instalar beeped $(bells_rung) times"
touch "$drive/install/seguir"
click_in_front 3 # Salir
wait_for_exit "$wizard" 10 || fail "Salir did not end the wizard"

echo "setup on windows: the licence in notepad, maximised and in front; No; by keys, Return" \
    "after each box; the copier's marker; a failing, a missing and a non-program copier" \
    "reported; a second Instalar beeps"
