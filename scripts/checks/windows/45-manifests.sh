#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# What each packaged program tells Windows about itself, read back by Windows' own resource
# functions from the .exe: its manifest asks for no more rights than its user's (asInvoker),
# names Windows 7, 8, 8.1 and 10/11 as supported, and declares per-monitor (v2) DPI awareness.
# Usage: 45-manifests.sh WINDOWS_BUILD (scripts/checks/windows.sh sets the prefix)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "manifests on windows" "$@"
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh

reader=$(windows_tool "$build" program-manifest) || fail "could not build program-manifest.exe"
declare -A wanted=(
    [asInvoker]='requestedExecutionLevel level="asInvoker" uiAccess="false"'
    [windows-7]='supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"'
    [windows-8]='supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"'
    [windows-8.1]='supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"'
    [windows-10-and-11]='supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'
    [per-monitor-v2]='>PerMonitorV2, PerMonitor</dpiAwareness>'
    [per-monitor-before-windows-10]='>true/pm</dpiAware>'
)
for program in Calculator Horiva Instalación; do
    file="$build/package/Tarvel Vorda/$program.exe"
    manifest=$(wine_run "$reader" "$(windows_path "$file")" | tr -d '\r') ||
        fail "$program.exe has no manifest"
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parseString(sys.stdin.buffer.read())' \
        <<<"$manifest" || fail "$program.exe's manifest is not well-formed XML"
    for entry in "${!wanted[@]}"; do
        grep -qF "${wanted[$entry]}" <<<"$manifest" || fail "$program.exe's manifest lacks $entry"
    done
done
echo "manifests on windows: asInvoker, Windows 7 to 11 and per-monitor v2 DPI in all three programs"
