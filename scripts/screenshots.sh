#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Starts each real program under Xvfb and saves pictures of its windows, by every script in
# scripts/screenshots/, then checks them: each a PNG of a sane size that is not one flat colour.
# Usage: scripts/screenshots.sh [build folder, default build] [output folder, default
# docs/screenshots]
# With the defaults it refreshes the README's pictures; the test command writes to
# build/screenshots instead and checks there that every picture the README shows is taken.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}
docs=docs/screenshots

# Pictures no script takes any more must not linger.
mkdir -p "$out"
rm -f "$out"/*.png
for script in scripts/screenshots/*.sh; do
    bash "$script" "$build" "$out"
done

# Succeeds when file $1 is a PNG of a size a window or two could have, in more than one colour.
sane_picture() {
    local format width height colours
    read -r format width height colours < <(identify -format '%m %w %h %k\n' "$1" 2>/dev/null) || true
    [ "$format" = PNG ] && [[ $width =~ ^[0-9]+$ && $height =~ ^[0-9]+$ && $colours =~ ^[0-9]+$ ]] &&
        [ "$width" -ge 64 ] && [ "$width" -le 1280 ] && [ "$height" -ge 40 ] && [ "$height" -le 1024 ] &&
        [ "$colours" -ge 2 ] && return 0
    echo "$1: not a sane picture (${format:-no PNG}, ${width:-?}x${height:-?}, ${colours:-?} colours)" >&2
    return 1
}

status=0
for picture in "$out"/*.png; do
    [ -e "$picture" ] || { echo "no pictures in $out" >&2; exit 1; }
    sane_picture "$picture" || status=1
done
if [ "$(realpath "$out")" != "$(realpath "$docs")" ]; then
    for shown in "$docs"/*.png; do
        [ -e "$out/$(basename "$shown")" ] || { echo "no picture for $shown" >&2; status=1; }
    done
fi
[ $status -eq 0 ] && ls "$out"/*.png
exit $status
