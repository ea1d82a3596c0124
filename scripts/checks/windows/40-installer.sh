#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The installer and uninstaller as Windows users and their administrators meet them, silently
# (/S) where no person is needed, with an older version of the package (0.9, one file more) made
# for the check:
#   - the old version installed; the new one over it while Calculator runs from there: exit code
#     not 0 and every file as it was; closed, the new one upgrades it in place (with Horiva
#     running from the build folder, which is no concern of the installer's): the files are the
#     package's, the old one's extra file is gone, one entry, the shortcuts in the Start menu's
#     "Tarvel Vorda" folder;
#   - each program starts from its installed folder alone;
#   - the uninstaller while Horiva runs from there: exit code not 0 and nothing removed;
#   - a second installer while one runs: refused, exit code not 0, nothing changed;
#   - the installer by hand into a second folder (with spaces and accents), pictures of each page
#     into WINDOWS_BUILD/screenshots/ on the way: a program of the copy running asks to close it
#     (Reintentar once it is closed goes on); after it, one copy on disk, one entry, the shortcuts
#     pointing into the new folder; run again silently, it upgrades the copy where it now is;
#   - the uninstaller takes everything away, the folders the installer made included.
# Usage: 40-installer.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "installer on windows" "$@"
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

new_setup=$(ls "$build"/package/TarvelVorda-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$new_setup" ] || fail "no installer in $build/package"
stage="$build/package/Tarvel Vorda"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
drive_c=$WINEPREFIX/drive_c
first="$drive_c/Program Files/Tarvel Vorda"
first_windows='C:\Program Files\Tarvel Vorda'
second_windows='C:\Programas míos\Tarvel Vorda (año 2026)'
second="$drive_c/Programas míos/Tarvel Vorda (año 2026)"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvel Vorda"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvelVorda'
uninstaller='Desinstalar Tarvel Vorda.exe'
# The installer's window and boxes; its pages after the first add a space to the title.
title='Instalación de Tarvel Vorda ?'
shots=$build/screenshots
mkdir -p "$shots"

# The old version: the same programs, one file more, version 0.9.
mkdir -p "$build/check-tools"
printf 'Un archivo que la versión nueva ya no trae.\r\n' >"$build/check-tools/antiguo.txt"
VORDA_VERSION=0.9 VORDA_EXTRA_FILE="$build/check-tools/antiguo.txt" \
    bash scripts/windows/package.sh "$build" >"$build/check-tools/package-0.9.log" 2>&1 ||
    { cat "$build/check-tools/package-0.9.log"; fail "could not make the old version's package"; }
# The installers where a user keeps them, under plain Windows paths.
mkdir -p "$drive_c/instaladores"
cp "$new_setup" "$drive_c/instaladores/nueva.exe"
cp "$build"/package-0.9/TarvelVorda-0.9-setup.exe "$drive_c/instaladores/vieja.exe"

# Runs a Windows command line through cmd, as a script of an administrator does (an argument of
# NSIS's, /D=, keeps its spaces only so), and gives its exit code.
windows_command() { wine_run cmd /c "$1" </dev/null >/dev/null 2>&1; }
exit_code_of() {
    local code=0
    windows_command "$1" || code=$?
    echo "$code"
}
# The uninstall entry (or the whole list with $1 = all) as a .reg file, read in UTF-16: what reg
# prints goes through the console's code page, which has no "í" or "ñ" to spare.
entry() {
    local exported="$drive_c/instaladores/entrada.reg" where=$key
    [ "${1:-}" != all ] || where=${key%\\*}
    rm -f "$exported"
    wine_run reg export "$where" 'C:\instaladores\entrada.reg' /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r'
}
entry_value() { entry | sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p" | sed 's/\\\\/\\/g'; }
# Every file of folder $1 with its digest: what "nothing changed" is measured by.
contents() { (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }
# Whether folder $1 holds the package's files, byte for byte, its uninstaller and nothing else.
holds_the_package() {
    [ "$(cd "$1" && find . -type f ! -name "$uninstaller" | LC_ALL=C sort)" = \
        "$(cd "$stage" && find . -type f | LC_ALL=C sort)" ] &&
        [ -f "$1/$uninstaller" ] &&
        (cd "$stage" && find . -type f -print0 | xargs -0 sha256sum) | (cd "$1" && sha256sum -c --quiet)
}
# Whether the three shortcuts are there and each names its program in folder $1 (a shell link
# holds the target's path in UTF-16).
shortcuts_point_into() {
    local shortcut
    for shortcut in Calculadora:Calculator Horiva:Horiva Instalación:Instalación; do
        [ -f "$menu/${shortcut%%:*}.lnk" ] ||
            { echo "no Start-menu shortcut ${shortcut%%:*}" >&2; return 1; }
        python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le")
                    not in open(sys.argv[1], "rb").read())' \
            "$menu/${shortcut%%:*}.lnk" "$1\\${shortcut#*:}.exe" ||
            { echo "the shortcut ${shortcut%%:*} does not point into $1" >&2; return 1; }
    done
}
entries_named_tarvel_vorda() { entry all | grep -c '^"DisplayName"="Tarvel Vorda"$' || true; }
# Starts program $1 (Calculator, Horiva, Instalación) from the installed folder $2, a Windows
# path, as its shortcut does (under Wine a folder reached through another drive letter is
# another volume), with no DLL of the build or of MinGW on the search path; $! is its process.
start_installed() {
    WINEPATH= wine_run "$2\\$1.exe" >/dev/null 2>&1 &
}

# A clean prefix: no copy of an earlier run.
if [ -n "$(entry)" ]; then
    wine_run reg delete "$key" /f >/dev/null 2>&1 || true
fi
rm -rf "$first" "$drive_c/Programas míos" "$menu"

# The old version, then the new one over it while Calculator runs from there.
code=$(exit_code_of 'C:\instaladores\vieja.exe /S')
[ "$code" = 0 ] || fail "the old version's installer ended with $code"
[ -f "$first/antiguo.txt" ] && [ "$(entry_value DisplayVersion)" = 0.9 ] ||
    fail "the old version is not installed: $(entry)"
before=$(contents "$first")
start_installed Calculator "$first_windows"
calculator=$!
wait_for_window Calculadora 60 >/dev/null || fail "the installed Calculator.exe opened no window"
code=$(exit_code_of 'C:\instaladores\nueva.exe /S')
[ "$code" != 0 ] || fail "installing over a running Calculator.exe ended with 0"
[ "$(contents "$first")" = "$before" ] || fail "installing over a running Calculator.exe changed" \
    "files: $(diff <(echo "$before") <(contents "$first") | head)"
[ "$(entry_value DisplayVersion)" = 0.9 ] || fail "the entry changed: $(entry)"
end_windows_program Calculator.exe "$calculator"
echo "installer on windows: over a running Calculator.exe, exit code $code and nothing changed"

# Closed, the upgrade in place, with a program of another folder running.
wine_run "$build/bin/Horiva.exe" >/dev/null 2>&1 &
other_horiva=$!
wait_for_window Horiva 60 >/dev/null || fail "the build's Horiva.exe opened no window"
code=$(exit_code_of 'C:\instaladores\nueva.exe /S')
[ "$code" = 0 ] || fail "the upgrade ended with $code, with only another folder's Horiva running"
end_windows_program Horiva.exe "$other_horiva"
holds_the_package "$first" || fail "the upgraded folder is not the package's: $(ls -R "$first")"
[ "$(entry_value DisplayVersion)" = "$version" ] || fail "the entry says $(entry_value DisplayVersion)"
grep -q 'The Tarvel Vorda developers' <<<"$(entry_value Publisher)" ||
    fail "the entry's publisher is $(entry_value Publisher)"
[ "$(entries_named_tarvel_vorda)" = 1 ] || fail "not one entry: $(entries_named_tarvel_vorda)"
shortcuts_point_into "$first_windows" || fail "the shortcuts are wrong"
echo "installer on windows: upgraded in place, the old version's extra file gone, one entry"

# Each program starts from the installed folder alone.
for program in Calculator:Calculadora Horiva:Horiva Instalación:"Instalación de Tarvel Vorda 1.0 Beta"; do
    file=${program%%:*} window_title=${program#*:}
    start_installed "$file" "$first_windows"
    pid=$!
    wait_for_window "$window_title" 60 >/dev/null || fail "the installed $file.exe opened no window"
    end_windows_program "$file.exe" "$pid"
done

# The uninstaller while Horiva runs from the folder, run in place (_?=) to give its exit code.
before=$(contents "$first")
start_installed Horiva "$first_windows"
horiva=$!
wait_for_window Horiva 60 >/dev/null || fail "the installed Horiva.exe opened no window"
cp "$first/$uninstaller" "$drive_c/instaladores/desinstalar.exe"
code=$(exit_code_of 'C:\instaladores\desinstalar.exe /S _?=C:\Program Files\Tarvel Vorda')
[ "$code" != 0 ] || fail "uninstalling while Horiva runs ended with 0"
[ "$(contents "$first")" = "$before" ] || fail "uninstalling while Horiva runs removed files"
[ -n "$(entry)" ] && shortcuts_point_into "$first_windows" ||
    fail "uninstalling while Horiva runs removed the entry or shortcuts"
end_windows_program Horiva.exe "$horiva"
echo "installer on windows: uninstalling while Horiva runs, exit code $code and nothing removed"

# By hand, into a second folder (given with /D=, as typed on the folder page), while a program of
# the installed copy runs: started first, so that the installer's window is in front (keys go to
# Windows' foreground window).
start_installed Calculator "$first_windows"
calculator=$!
wait_for_window Calculadora 60 >/dev/null || fail "the installed Calculator.exe opened no window"
windows_command "C:\\instaladores\\nueva.exe /D=$second_windows" &
setup=$!
window=$(wait_for_window "$title" 60) || fail "the installer opened no window"
# A second installer meanwhile is refused.
code=$(exit_code_of 'C:\instaladores\nueva.exe /S')
[ "$code" != 0 ] || fail "a second installer beside the first ended with 0"
[ "$(contents "$first")" = "$before" ] || fail "a second installer changed files"
echo "installer on windows: a second installer is refused with exit code $code"

# Pictures the page now shown as $1 once it is drawn and no longer changes, and differs from
# the picture before (the page has changed).
last_picture=
picture() {
    local pixels
    changed() { pixels=$(window_pixels "$window") && [ "$pixels" != "$last_picture" ]; }
    wait_until 30 changed || fail "the installer did not go on to its $1 page"
    last_picture=$(wait_until_steady 10 window_pixels "$window")
    capture_window "$window" "$shots/installer-$1.png"
}
# The buttons' access keys: "Siguiente >", "Instalar", "Finalizar" (Return would stay in the
# licence's text).
press_button() { press_keys "$window" "alt+$1"; }

picture 1-welcome
press_button s
picture 2-licence
press_button s
picture 3-folder
press_button i
wait_until 60 window_count_is "$title" 2 || fail "no box asked to close Calculadora"
box=$(titled_windows "$title" | tail -n 1)
wait_until_steady 10 window_pixels "$box" >/dev/null
capture_window "$box" "$shots/installer-4-program-running.png"
[ "$(contents "$first")" = "$before" ] || fail "files changed while the box asked"
end_windows_program Calculator.exe "$calculator"
# Reintentar, the box's default button.
press_keys "$box" Return
installed_in_second() { [ "$(entry_value InstallLocation)" = "$second_windows" ]; }
wait_until 120 installed_in_second || fail "Reintentar did not install into the second folder"
picture 5-finished
press_button f
wait_for_exit "$setup" 60 || fail "the installer by hand did not end with 0"

holds_the_package "$second" || fail "the second folder is not the package's"
[ ! -e "$first" ] || fail "the first copy stayed: $(ls -R "$first" | head)"
[ "$(entry_value InstallLocation)" = "$second_windows" ] ||
    fail "the entry names $(entry_value InstallLocation)"
[ "$(entries_named_tarvel_vorda)" = 1 ] || fail "not one entry: $(entries_named_tarvel_vorda)"
shortcuts_point_into "$second_windows" || fail "the shortcuts are wrong"
echo "installer on windows: moved to a second folder by hand: one copy, one entry, its shortcuts"

# Run again, it finds the copy where it is now, and upgrades it there.
code=$(exit_code_of 'C:\instaladores\nueva.exe /S')
[ "$code" = 0 ] || fail "installing again ended with $code"
holds_the_package "$second" && [ ! -e "$first" ] ||
    fail "installing again did not stay in the installed copy's folder"
echo "installer on windows: run again, it installs into the installed copy's folder"

# The uninstaller as "Programas y características" starts it; it hands over to a copy of itself
# and returns before that copy has finished.
wine_run "$second_windows\\$uninstaller" /S
gone() { [ ! -e "$drive_c/Programas míos" ]; }
wait_until 60 gone || fail "left behind: $(find "$drive_c/Programas míos" | head)"
[ ! -e "$menu" ] || fail "the Start-menu folder stayed: $(ls "$menu")"
[ -z "$(entry)" ] || fail "the uninstall entry stayed"
echo "installer on windows: the uninstaller leaves nothing, the folders it made included;" \
    "pictures in $shots"
