#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Pictures of the three windows as Windows programs under Wine, into WINDOWS_BUILD/screenshots/:
# each must show a window of its size that is not a blank.
# Usage: 50-screenshots.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "windows screenshots" "$@"
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

out=$build/screenshots
mkdir -p "$out"

# Takes a picture of program $1 (.exe) titled $2 into $3 once its window has settled.
picture() {
    local pid window colours
    LC_ALL=es_ES.UTF-8 wine_run "$build/bin/$1" >/dev/null 2>&1 &
    pid=$!
    window=$(wait_for_window "$2" 60) || fail "$1 opened no window"
    wait_until 30 drawn "$window" || fail "$1's window stayed nearly blank"
    wait_until_steady 10 window_pixels "$window" >/dev/null
    capture_window "$window" "$out/$3"
    colours=$(identify -format '%k' "$out/$3")
    [ "$colours" -gt 2 ] || fail "$3 is nearly blank ($colours colours)"
    end_windows_program "$1" "$pid"
}
# Whether window $1 shows more than its background and one other colour: drawn. Windows' own
# bitmap faces (MS Sans Serif) are drawn without antialiasing, in few colours.
drawn() { [ "$(import -silent -window "$1" -format '%k' info:- 2>/dev/null || echo 0)" -gt 2 ]; }

picture Calculator.exe Calculadora calculator-wine.png
picture Horiva.exe Horiva alarm-wine.png
picture Instalación.exe "Instalación de Tarvel Vorda 1.0 Beta" setup-wine.png
echo "windows screenshots: $(ls "$out" | tr '\n' ' ')in $out"
