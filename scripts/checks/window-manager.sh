#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Runs the checks in scripts/checks/window-manager/, what only a window manager shows: all of
# them, or the ones named after the build folder (10-frames-and-boxes or 10-frames-and-boxes.sh).
# Each check starts an Xvfb server and openbox of its own; a check that fails fails the run.
# Usage: scripts/checks/window-manager.sh [build folder, default build] [check...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
shift || true
source scripts/lib/run/check-folder.sh
run_check_folder scripts/checks/window-manager "$build" "$@"
