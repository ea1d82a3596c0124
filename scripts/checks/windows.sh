#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The Windows build tested as a Windows user would meet it, under Wine in the build folder's own
# prefix: the core tests as Windows programs under CTest in two locales, the Windows drivers
# byte for byte against the Linux ones, then the real windows on an Xvfb server (the checks in
# scripts/checks/windows/), the installer and pictures of the windows.
# Usage: scripts/checks/windows.sh [Windows build folder, default build-windows]
#        [Linux build folder, default build] [check...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
linux_build=${2:-build}
shift 2 || shift $#
source scripts/windows/lib/qt-cache.sh
source scripts/windows/lib/wine.sh
source scripts/windows/lib/locales.sh
source scripts/lib/run/packages.sh
# Wine's own fonts hold Windows' dialog faces: without them the widgets are drawn in a serif.
# The X bell's counter (tools/x-bells.c) is built with the system's compiler and Xlib.
install_packages wine wine64 fonts-wine xvfb xauth xdotool x11-utils xclip imagemagick gcc \
    libx11-dev openbox
make_locales es_ES.UTF-8 en_US.UTF-8

# The Windows user's locale is Spanish: Wine takes it from the locale its server and the
# prefix's services start in (the core tests pin theirs).
export LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8
# Wine makes its server's folder in the temporary folder and leaves it there when the server
# ends: it gets a temporary folder of the check's own, removed after the server has ended.
wine_temporary=$(mktemp -d)
on_exit 'rm -rf "$wine_temporary"'
export TMPDIR=$wine_temporary
use_wine_prefix "$build/wine-prefix"
keep_wine_server
export VORDA_WINE=$wine_binary

status=0
if [ $# -eq 0 ]; then
    # A test that fails is run once more: Wine itself fails to start a program now and then
    # (once in some thousand starts), and the tests are proven steady on Linux (docs/tests.md).
    # A test that fails twice is reported.
    for locale in es_ES.UTF-8 en_US.UTF-8; do
        echo "== core tests as Windows programs, $locale"
        WINE_LOCALE=$locale ctest --test-dir "$build" -L core --output-on-failure --parallel 2 \
            --repeat until-pass:2 || status=1
    done
    echo "== drivers against the Linux ones"
    python3 scripts/checks/windows/drivers.py "$linux_build/bin" "$build/bin" 75 || status=1
fi

source scripts/lib/desktop/xvfb.sh
source scripts/lib/run/check-folder.sh
start_xvfb
run_check_folder scripts/checks/windows "$build" "$@" || status=1
exit $status
