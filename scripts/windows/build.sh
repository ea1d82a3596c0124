#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Builds the family for Windows (64-bit) on this Linux machine: Qt for Windows first, from
# Debian's own source, once per machine (scripts/windows/qt.sh); then the three programs,
# calc-driver, alarm-driver and the tests with MinGW-w64 into build-windows/ (programs and
# drivers in build-windows/bin/); then the packages into build-windows/package/: a portable zip
# and an installer (scripts/windows/package.sh).
# Usage: scripts/windows/build.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}

source scripts/lib/run/packages.sh
install_packages g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis qt6-translations-l10n \
    cmake ninja-build

bash scripts/windows/qt.sh
source scripts/windows/lib/qt-cache.sh

echo "windows: configuring $build"
mkdir -p "$build"
# The windows preset of CMakePresets.json, against the Qt for Windows just found or built.
export VORDA_QT_FOR_WINDOWS=$qt_prefix VORDA_QT_HOST_CMAKE_DIR=$host_cmake_dir
cmake --preset windows -B "$build" >"$build/configure.log" 2>&1 ||
    { tail -n 40 "$build/configure.log"; echo "windows: configuring failed" >&2; exit 1; }
echo "windows: building"
# The window tests are left to the Linux build but for the headings' and the wizard's pages,
# measured and walked in the faces and windows Windows gives (scripts/checks/windows/): here the
# programs, drivers, core tests and those two.
cmake --build "$build" --parallel --target Calculator Horiva Instalacion calc-driver alarm-driver \
    core_tests tst_textfit tst_setupwindows
bash scripts/windows/package.sh "$build"
