#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Configures and builds into build/ (programs and drivers in build/bin/), through ccache: the
# default preset of CMakePresets.json, which also holds the sanitizer and Windows builds.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build build --parallel
