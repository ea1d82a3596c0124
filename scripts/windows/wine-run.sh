#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Runs a Windows program under Wine in the prefix FOLDER, finding the DLLs of Qt for Windows and
# of MinGW: what CTest puts before each test of the Windows build (CMAKE_CROSSCOMPILING_EMULATOR).
# With WINE_LOCALE set (es_ES.UTF-8, en_US.UTF-8), the program runs in that locale.
# Usage: scripts/windows/wine-run.sh FOLDER PROGRAM.exe [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
folder=$1
shift
cd "$here/../.."
source scripts/windows/lib/qt-cache.sh
source scripts/windows/lib/wine.sh
cd "$OLDPWD"
use_wine_prefix "$folder" >&2
if [ -n "${WINE_LOCALE:-}" ]; then
    export LC_ALL=$WINE_LOCALE LANG=$WINE_LOCALE
fi
wine_run "$@"
