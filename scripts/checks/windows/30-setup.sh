#!/usr/bin/env bash
# The wizard as a Windows program under Wine, with a stand-in licence in the prefix's c:\install:
# "Siguiente >" has Wine's own notepad open the licence maximised and in front, as a user reads
# it; closed with Alt+F4, it gives the question back to the front, and No ends the wizard. (The
# copier's start, watch and report are the Windows start test's, with a console program of its
# own; under Wine without a window manager the pages after the question take input unreliably.)
# Usage: 30-setup.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1
source scripts/lib/xvfb.sh
source scripts/lib/wizard.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

check_name="setup on windows"
log=$(mktemp)
on_exit 'rm -f "$log"'
on_fault 'cat "$log"; mkdir -p "$build/screenshots"; import -window root "$build/screenshots/setup-failed.png"'

drive=$WINEPREFIX/drive_c
rm -rf "$drive/install"
mkdir -p "$drive/install"
on_exit 'rm -rf "$drive/install"'
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\r\n' >"$drive/install/EULA.TXT"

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

start_wizard
wait_for_count 1 "no welcome page" >/dev/null
# A click before Windows has the page in front is not always delivered.
wait_until 30 wizard_in_front || fail "the welcome page did not come to the front"
click_windows_place "$build" "$wizard_title" wizard.Command2 # Siguiente >
wait_for_count 2 "no licence question" >/dev/null
wait_until 30 first_notepad >/dev/null || fail "notepad did not open the licence"
answer_after_reading Tab Return # No
wait_for_exit "$wizard" 10 || fail "No did not end the wizard"

echo "setup on windows: the licence in notepad, maximised and in front; No ends the wizard"
