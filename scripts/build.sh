#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Configures and builds into build/ (programs and drivers in build/bin/), through ccache.
set -euo pipefail
cd "$(dirname "$0")/.."
# What ccache keeps serves another clone too: paths inside the clone count as relative ones.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build --parallel
