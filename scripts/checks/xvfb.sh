#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Runs the checks in scripts/checks/xvfb/ against one bare Xvfb server (no window manager): all of
# them, or the ones named after the build folder (10-calculator or 10-calculator.sh). Each check
# gets the build folder as its argument and DISPLAY set; a check that fails fails the run.
# Usage: scripts/checks/xvfb.sh [build folder, default build] [check...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
shift || true
source scripts/lib/desktop/xvfb.sh
source scripts/lib/run/check-folder.sh
start_xvfb
run_check_folder scripts/checks/xvfb "$build" "$@"
