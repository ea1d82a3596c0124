#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Installs what is missing, builds, and starts the programs: all three, or the ones named
# (Calculator, Horiva, Instalación). Needs a desktop session (DISPLAY or WAYLAND_DISPLAY).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(Calculator Horiva Instalación)
for program in "${programs[@]}"; do
    if [ ! -x "build/bin/$program" ]; then
        echo "No program build/bin/$program (choose Calculator, Horiva or Instalación)" >&2
        exit 2
    fi
    "build/bin/$program" &
done
wait
