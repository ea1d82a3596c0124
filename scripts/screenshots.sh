#!/usr/bin/env bash
# Starts each real program under Xvfb and saves its windows to docs/screenshots/, so that the
# README's pictures show the programs as they are built now.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for script in scripts/screenshots/*.sh; do
    bash "$script" "$build"
done
ls docs/screenshots/*.png
