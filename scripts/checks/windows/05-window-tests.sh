#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Window tests as Windows programs under Wine, on the X server as real windows (Qt for Windows
# has no offscreen platform): the headings measured in the faces Windows gives them, whole
# within their labels (tst_textfit, and the wizard's pages as laid out in tst_setupwindows; the
# pages walked are the wizard check's).
# Usage: 05-window-tests.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "window tests on windows" "$@"
source scripts/windows/lib/wine.sh
output=$work/output

for test in tst_textfit "tst_setupwindows pagesLookAsLaidOut"; do
    read -r test functions <<<"$test"
    # QtTest's plain log goes to the debugger on Windows; its TAP log to the output. Qt's
    # complaints about Wine's missing DPI calls are left out.
    # shellcheck disable=SC2086
    LC_ALL=es_ES.UTF-8 wine_run "$build/tests/$test.exe" $functions -o -,tap >"$output" 2>&1 ||
        true
    tr -d '\r' <"$output" | grep -q '^# fail 0$' ||
        fail "$test failed: $(tr -d '\r' <"$output" | grep -v 'EnableNonClientDpiScaling' |
            grep -A12 '^not ok' | head -n 40)"
    echo "$test: $(tr -d '\r' <"$output" | grep -c '^ok') passed"
done
echo "window tests on windows: the headings whole in the faces Windows gives"
