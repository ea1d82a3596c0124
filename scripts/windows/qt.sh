#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Builds Qt for Windows (64-bit, MinGW-w64) from Debian's own qt6-base source, once per machine,
# and installs it into a cache outside the work tree:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/tarvel-vorda/qt-<version>-mingw-w64/<key>/
# where <key> follows the configure options and the toolchain file, so a change to either builds
# anew. A second run finds the cache and does nothing. Prints the cache's path on its last line.
# The first build takes about twenty minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source scripts/lib/run/packages.sh
source scripts/windows/lib/qt-cache.sh
source scripts/windows/lib/qt-source.sh

step() { echo "qt for windows: $*"; }
die() {
    echo "qt for windows: FAILED: $*" >&2
    exit 1
}

if [ -f "$qt_prefix/.complete" ]; then
    step "found in $qt_prefix"
    echo "$qt_prefix"
    exit 0
fi

install_packages dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools perl \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    || die "installing the build's packages"

# The same source version as the Linux build's Qt, through the same mirrors as its binaries.
source_version=$(qt_source_version)
[[ $source_version == "$qt_version"* ]] ||
    die "Debian's Qt is $source_version, but this script builds $qt_version: update scripts/windows/lib/qt-cache.sh"

work=$qt_cache_root/work-$qt_version
rm -rf "$work"
mkdir -p "$work"
step "fetching, checking and unpacking Debian's qt6-base $source_version source"
unpack_qt_source "$work/qtbase" || die "apt-get source qt6-base, or its check against its .dsc"
# What the packages' notices need of the same source, so that packaging fetches it no second time.
keep_qt_notices "$work/qtbase" || die "keeping what the notices need of the source"

step "configuring"
cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    "${qt_configure_options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log"; die "configuring Qt (log: $work/configure.log)"; }

step "building (the [n/N] lines count the steps; the whole output in $work/build.log)"
# The compiler's warnings on Qt's own sources stay in the log.
if ! cmake --build "$work/build" --parallel 2>&1 | tee "$work/build.log" |
    grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' | cut -c1-100; then
    tail -n 60 "$work/build.log"
    die "building Qt (log: $work/build.log)"
fi
step "installing into $qt_prefix"
rm -rf "$qt_prefix"
cmake --install "$work/build" >"$work/install.log" 2>&1 || die "installing Qt (log: $work/install.log)"
touch "$qt_prefix/.complete"
rm -rf "$work"
step "done"
echo "$qt_prefix"
