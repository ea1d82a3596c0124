#!/usr/bin/env bash
# The wizard as a Windows program under Wine, with a stand-in c:\install in the prefix: Wine's
# notepad opens the licence maximised, No ends the wizard, Sí leads to the copy page, "Instalar"
# starts the stand-in install.com (a MinGW console program) that puts a marker into c:\Vorda,
# and a copier that ends with status 3 is reported in the box with its status and last line.
# Usage: 30-setup.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1
source scripts/lib/xvfb.sh
source scripts/lib/wizard.sh
source scripts/windows/lib/wine.sh

check_name="setup on windows"
log=$(mktemp)
work=$(mktemp -d)
on_exit 'rm -rf "$log" "$work"'
on_fault 'cat "$log"'

drive=$WINEPREFIX/drive_c
rm -rf "$drive/install" "$drive/Vorda"
mkdir -p "$drive/install"
on_exit 'rm -rf "$drive/install" "$drive/Vorda"'
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\r\n' >"$drive/install/EULA.TXT"
x86_64-w64-mingw32-gcc -O2 -o "$work/good.exe" scripts/checks/windows/stand-in-copier.c
x86_64-w64-mingw32-gcc -O2 -DFAIL -o "$work/failing.exe" scripts/checks/windows/stand-in-copier.c
cp "$work/good.exe" "$drive/install/install.com"

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
clipboard_has() { clipboard | grep -qF -- "$1"; }
wait_for_count() { wait_for_window_count "$wizard_title" "$1" || fail "$2"; }
notepad_windows() { xdotool search --onlyvisible --name 'EULA' 2>/dev/null || true; }
first_notepad() { notepad_windows | head -n 1 | grep .; }
# Whether window $1 covers the screen's width (a maximised window, with or without a frame).
spans_screen() {
    local width
    width=$(xwininfo -id "$1" | sed -n 's/^ *Width: //p')
    [ "$width" -ge 1200 ]
}
start_wizard() {
    LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Instalación.exe" >>"$log" 2>&1 &
    wizard=$!
    on_exit 'kill "$wizard" 2>/dev/null'
}

# The licence in notepad, maximised; No ends the wizard.
start_wizard
form1=$(wait_for_count 1 "welcome page")
click_wizard_button "$form1" 2
question=$(wait_for_count 2 "licence question")
notepad=$(wait_until 30 first_notepad) || fail "notepad did not open the licence"
wait_until 10 spans_screen "$notepad" || fail "notepad is not maximised: $(xwininfo -id "$notepad")"
xdotool windowfocus --sync "$question" key Tab Return # No
wait_for_exit "$wizard" 10 || fail "No did not end the wizard"
xdotool windowclose "$notepad" 2>/dev/null || true

# Sí, then the copy page: Instalar runs the copier, which puts its marker into c:\Vorda.
start_wizard
form1=$(wait_for_count 1 "welcome page, second run")
click_wizard_button "$form1" 2
question=$(wait_for_count 2 "licence question, second run")
xdotool windowfocus --sync "$question" key Return # Sí
form2=$(wait_for_count 1 "agreement page")
click_wizard_button "$form2" 2
form3=$(wait_for_count 1 "copy page")
click_wizard_button "$form3" 2
wait_until 20 test -f "$drive/Vorda/copiado.txt" || fail "the copier put nothing into c:\\Vorda"

# A copier that fails is reported with its status and its last line.
cp "$work/failing.exe" "$drive/install/install.com"
wait_until 10 window_count_is "$wizard_title" 1 || fail "a box came after the good copier"
click_wizard_button "$form3" 2
warning=$(wait_for_count 2 "warning for the failing copier")
xdotool windowfocus --sync "$warning" key ctrl+c
wait_until 10 clipboard_has "código de salida 3" ||
    fail "the warning does not give the status: $(clipboard)"
clipboard_has "no queda espacio en c:" || fail "the warning does not give the last line: $(clipboard)"
xdotool key --window "$warning" Return
wait_for_count 1 "copy page after the warning" >/dev/null
click_wizard_button "$form3" 3
wait_for_exit "$wizard" 10 || fail "Salir did not end the wizard"
while read -r id; do xdotool windowclose "$id" 2>/dev/null || true; done < <(notepad_windows)
echo "setup on windows: notepad maximised with the licence, No, the copier's marker," \
    "a failing copier reported"
