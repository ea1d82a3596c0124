#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The installer as a Windows user's administrator runs it, silently (/S): the programs land in
# Program Files\Tarvel Vorda with the Start-menu shortcuts and the entry in "Programas y
# características"; each program starts from there alone (Qt's DLLs, plugins and MinGW's runtime
# from the package, none from the build); the uninstaller (/S) then takes everything away.
# Usage: 40-installer.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=$1
source scripts/lib/desktop/x-windows.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

check_name="installer on windows"
setup=$(ls "$build"/package/TarvelVorda-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || fail "no installer in $build/package"
installed="$WINEPREFIX/drive_c/Program Files/Tarvel Vorda"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvelVorda'

wine_run "$setup" /S
[ -f "$installed/Calculator.exe" ] || fail "nothing installed in $installed"
for shortcut in Calculadora Horiva Instalación; do
    [ -f "$menu/$shortcut.lnk" ] || fail "no Start-menu shortcut $shortcut"
done
entry=$(wine_run reg query "$key" 2>/dev/null | tr -d '\r') || fail "no uninstall entry $key"
grep -q 'DisplayName.*Tarvel Vorda' <<<"$entry" || fail "the entry has no name: $entry"
grep -q 'DisplayVersion.*[0-9]' <<<"$entry" || fail "the entry has no version: $entry"

# From the installed folder only: no DLL of the build or of MinGW on the search path.
for program in Calculator:Calculadora Horiva:Horiva Instalación:"Instalación de Tarvel Vorda 1.0 Beta"; do
    file=${program%%:*} title=${program#*:}
    WINEPATH= wine_run "$installed/$file.exe" >/dev/null 2>&1 &
    pid=$!
    window=$(wait_for_window "$title" 60) || fail "the installed $file.exe opened no window"
    end_windows_program "$file.exe" "$pid"
done

uninstaller=$(find "$installed" -maxdepth 1 -iname 'desinstalar*.exe' | head -n 1)
[ -n "$uninstaller" ] || fail "no uninstaller in $installed"
wine_run "$uninstaller" /S
# The uninstaller hands over to a copy of itself and returns before that copy has finished.
gone() { [ ! -e "$installed" ]; }
wait_until 60 gone || fail "left behind: $(find "$installed" | head)"
for shortcut in Calculadora Horiva Instalación; do
    [ ! -e "$menu/$shortcut.lnk" ] || fail "the shortcut $shortcut stayed"
done
if wine_run reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry stayed"; fi
echo "installer on windows: silent install, shortcuts, entry, programs start from their" \
    "installed place, silent uninstall leaves nothing"
