#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The real wizard from the keyboard, and with a licence and copier that are not there.
# 1. A stand-in Wine prefix whose folder name is not valid UTF-8: Return on the welcome page
#    asks the licence question (the viewer gets the licence file, byte for byte), Return answers
#    Sí, keypad Enter on the licence page opens the copy page (so the focus was on "Siguiente >",
#    not "< Atrás"), Return on the copy page starts the copier (focus on "Instalar"), and Tab
#    Return ("Salir") ends the wizard with status 0.
# 2. A prefix whose c: drive is a dangling link, xdg-open as the viewer: the missing licence is
#    reported in a warning box before the question and the viewer is not started; the wizard
#    then goes on; the missing copier is reported too, and the page stays.
# 3. A licence EULA.TXT that is a folder is reported the same way, and no viewer opens on it.
# 4. A relative prefix that reads like an option (WINEPREFIX=-n/.wine): the viewer and the
#    copier are handed absolute paths, never one that starts with "-".
# Usage: 31-setup-keys.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "setup wizard keys" "$@"
source scripts/lib/programs/wizard.sh

is_copy_page() { xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY; }
# Answers Sí to the licence question $1 over the welcome page $2, then presses key $3 (named $4)
# on the licence page, and prints the copy page that follows. $5 tells the runs apart in messages.
agree_and_go_forward() {
    local question=$1 form1=$2 key=$3 key_name=$4 run=$5 form2 form3
    press_keys "$question" Return # Sí
    wait_for_wizard_window_gone "$form1" "the welcome page is still up after Sí$run"
    form2=$(wait_for_wizard_windows 1 "licence page after Sí$run")
    press_keys "$form2" "$key"
    wait_for_wizard_window_gone "$form2" "$key_name left the licence page up"
    form3=$(wait_for_wizard_windows 1 "the page after $key_name on the licence page$run")
    is_copy_page "$form3" || fail "$key_name on the licence page did not open the copy page"
    echo "$form3"
}

# 1. From the keyboard, in a prefix named by bytes that are not UTF-8 ("prefijo", í in Latin-1).
prefix="$work/pref"$'\xed'"jo"
drive="$prefix/dosdevices/c:"
mkdir -p "$drive/install" "$work/bin"
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\n' >"$drive/install/EULA.TXT"
printf '#!/bin/sh\nprintf "%%s\\n" "$0" >>"%s/copier.log"\n' "$work" >"$drive/install/install.com"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/viewer.log"\n' "$work" >"$work/bin/notepad.exe"
chmod +x "$drive/install/install.com" "$work/bin/notepad.exe"
touch "$work/copier.log" "$work/viewer.log"

start_program Instalación WINEPREFIX="$prefix" PATH="$work/bin:$PATH" LANG=C.UTF-8
wizard=$started

form1=$(wait_for_wizard_windows 1 "welcome page")
press_keys "$form1" Return
question=$(wait_for_wizard_windows 2 "licence question after Return on the welcome page")
wait_for_lines "$work/viewer.log" 1 || fail "the viewer was not started"
printf '%s\n' "$drive/install/EULA.TXT" >"$work/viewer.expected"
cmp -s "$work/viewer.log" "$work/viewer.expected" \
    || fail "the viewer was not given the licence in the byte-named prefix: $(cat -v "$work/viewer.log")"
form3=$(agree_and_go_forward "$question" "$form1" KP_Enter "keypad Enter" "")

press_keys "$form3" Return
wait_for_lines "$work/copier.log" 1 || fail "the copier did not start"
printf '%s\n' "$drive/install/install.com" >"$work/copier.expected"
cmp -s "$work/copier.log" "$work/copier.expected" \
    || fail "the copier in the byte-named prefix did not run: $(cat -v "$work/copier.log")"
[ "$(wizard_windows)" = "$form3" ] || fail "the copy page changed after Return on Instalar"
[ "$(wc -l <"$work/viewer.log")" -eq 1 ] || fail "the viewer started again"

press_keys "$form3" Tab Return # "Salir"
wait_for_exit "$wizard" 10 || fail "the wizard did not end cleanly after Tab Return on Salir"

# 2. The licence and the copier are missing: c: is a link to a folder that is not there.
broken="$work/roto"
mkdir -p "$broken/dosdevices" "$work/open"
ln -s "$work/desaparecido" "$broken/dosdevices/c:"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened.log"\n' "$work" >"$work/open/xdg-open"
chmod +x "$work/open/xdg-open"
touch "$work/opened.log"

# No notepad.exe on this PATH: the licence would go to the desktop's viewer, xdg-open.
start_program Instalación WINEPREFIX="$broken" PATH="$work/open:/usr/bin:/bin" LANG=C.UTF-8
wizard=$started
form1=$(wait_for_wizard_windows 1 "welcome page, second run")
press_keys "$form1" Return
warning=$(wait_for_wizard_windows 2 "warning for the missing licence")
# Tab Return leaves a one-button box with Aceptar; on the licence question it would be No and
# end the wizard.
press_keys "$warning" Tab Return
wait_for_wizard_window_gone "$warning" "the warning for the missing licence stays up"
kill -0 "$wizard" 2>/dev/null || fail "the first box was the licence question, not the warning"
question=$(wait_for_wizard_windows 2 "licence question after the warning")
[ "$question" != "$warning" ] || fail "no licence question after the warning"
[ ! -s "$work/opened.log" ] || fail "the viewer was started on a missing licence: $(cat "$work/opened.log")"
form3=$(agree_and_go_forward "$question" "$form1" Return Return ", second run")
press_keys "$form3" Return
warning=$(wait_for_wizard_windows 2 "warning for the missing copier")
press_keys "$warning" Return
wait_for_wizard_window_gone "$warning" "the warning for the missing copier stays up"
[ "$(wizard_windows)" = "$form3" ] || fail "the copy page changed after the warning"
press_keys "$form3" Tab Return # "Salir"
wait_for_exit "$wizard" 10 || fail "the wizard did not end cleanly after Salir, second run"

# 3. The licence is a folder: reported before the question, and no viewer opens on it.
folder="$work/carpeta"
mkdir -p "$folder/dosdevices/c:/install/EULA.TXT"
: >"$work/opened.log"
start_program Instalación WINEPREFIX="$folder" PATH="$work/open:/usr/bin:/bin" LANG=C.UTF-8
wizard=$started
form1=$(wait_for_wizard_windows 1 "welcome page, third run")
press_keys "$form1" Return
warning=$(wait_for_wizard_windows 2 "warning for a licence that is a folder")
press_keys "$warning" Tab Return # Aceptar; on the question it would be No
wait_for_wizard_window_gone "$warning" "the warning for a licence that is a folder stays up"
kill -0 "$wizard" 2>/dev/null || fail "the first box was the licence question, not the warning"
question=$(wait_for_wizard_windows 2 "licence question after the warning for a folder")
[ ! -s "$work/opened.log" ] || fail "the viewer was started on a folder: $(cat "$work/opened.log")"
press_keys "$question" Tab Return # No
wait_for_exit "$wizard" 10 || fail "the wizard did not end cleanly after No, third run"

# 4. A relative prefix named like an option, from the folder that holds it.
relative="$work/-n/.wine/dosdevices/c:/install"
mkdir -p "$relative"
printf 'Licencia\n' >"$relative/EULA.TXT"
printf '#!/bin/sh\nprintf "%%s\\n" "$0" >>"%s/copier.log"\n' "$work" >"$relative/install.com"
chmod +x "$relative/install.com"
: >"$work/opened.log"
: >"$work/copier.log"
program=$(realpath "$build/bin/Instalación")
(cd "$work" && WINEPREFIX=-n/.wine PATH="$work/open:/usr/bin:/bin" LANG=C.UTF-8 \
    exec "$program" 2>>"$programs_log") &
wizard=$!
form1=$(wait_for_wizard_windows 1 "welcome page, fourth run")
press_keys "$form1" Return
question=$(wait_for_wizard_windows 2 "licence question with a relative prefix")
wait_for_lines "$work/opened.log" 1 || fail "the viewer was not started with a relative prefix"
[ "$(cat "$work/opened.log")" = "$relative/EULA.TXT" ] \
    || fail "the viewer was given '$(cat "$work/opened.log")', not the licence's absolute path"
form3=$(agree_and_go_forward "$question" "$form1" Return Return ", fourth run")
press_keys "$form3" Return
wait_for_lines "$work/copier.log" 1 || fail "the copier did not start with a relative prefix"
[ "$(cat "$work/copier.log")" = "$relative/install.com" ] \
    || fail "the copier was started as '$(cat "$work/copier.log")'"
press_keys "$form3" Tab Return # "Salir"
wait_for_exit "$wizard" 10 || fail "the wizard did not end cleanly after Salir, fourth run"

echo "setup wizard keys: Return and keypad Enter walk forward from each page's forward button," \
    "a byte-named prefix works, a missing licence and copier, and a licence that is a folder," \
    "are reported, and a relative prefix gives absolute paths"
