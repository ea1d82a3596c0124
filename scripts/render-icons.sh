#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Renders each program's scalable icon into the PNG sizes its windows offer the window manager
# (16 to 256 pixels; the 32-pixel one is the hand-made 16-colour icon and is left alone). The
# programs read only these PNGs, never the SVG, each time a window hands its icon over: they are
# stored with a palette (at most 256 colours, alpha included) and without row filters, which
# makes them several times cheaper to decode than full-colour PNGs. Run after changing an icon's
# SVG, and commit the PNGs. Each program's Windows icon (.ico, embedded in its .exe) holds the
# same pictures, 256 pixels included. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
for svg in calculator/icons/calculator.svg alarm/icons/horiva.svg setup/icons/setup.svg; do
    for side in 16 24 48 64 128 256; do
        rsvg-convert --width "$side" --height "$side" "$svg" |
            convert png:- +dither -colors 256 -define png:compression-filter=0 \
                -define png:compression-level=9 -strip "png:${svg%.svg}-$side.png"
    done
    stem=${svg%.svg}
    convert "$stem"-{16,24,32,48,64,128,256}.png "$stem.ico"
done
