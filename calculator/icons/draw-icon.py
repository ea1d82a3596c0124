#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""Draws the calculator's icon: calculator-32.png (32 x 32, 16-colour palette) and
calculator.svg (the same drawing, scalable). Run it here after changing the drawing."""
import struct
import zlib

# The 16 classic display colours; index 5 (dark magenta) is not drawn with and marks transparency.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
CLEAR, BLACK, MAROON, NAVY, TEAL, SILVER, GREY, WHITE, RED = 5, 0, 1, 4, 6, 7, 8, 15, 9

# The drawing as rectangles (left, top, width, height, colour), painted in order.
rects = [
    (4, 1, 24, 30, BLACK),  # case outline
    (5, 2, 22, 28, SILVER),  # case
    (5, 2, 22, 1, WHITE), (5, 2, 1, 28, WHITE),  # lit edges
    (5, 29, 22, 1, GREY), (26, 2, 1, 28, GREY),  # shaded edges
    (7, 4, 18, 6, GREY), (8, 5, 17, 5, WHITE),  # sunken readout
    (8, 5, 17, 1, BLACK), (8, 5, 1, 5, BLACK),
    # "0," in the readout
    (18, 6, 3, 1, BLACK), (18, 8, 3, 1, BLACK), (18, 6, 1, 3, BLACK), (20, 6, 1, 3, BLACK),
    (22, 8, 1, 2, BLACK),
]
# The pad: four rows of four keys; digits grey, the last column red, "=" navy.
for row in range(4):
    for column in range(4):
        left, top = 7 + column * 5, 12 + row * 4
        colour = GREY
        if column == 3:
            colour = RED
        if column == 3 and row == 3:
            colour = NAVY
        if column == 2 and row == 0:
            colour = MAROON
        rects += [(left, top, 3, 3, BLACK), (left, top, 2, 2, colour)]
rects += [(7, 28, 18, 1, GREY)]  # the pad's bottom edge

pixels = [[CLEAR] * 32 for _ in range(32)]
for left, top, width, height, colour in rects:
    for y in range(top, top + height):
        for x in range(left, left + width):
            pixels[y][x] = colour


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


raw = b""
for line in pixels:
    raw += b"\0" + bytes((line[i] << 4) | line[i + 1] for i in range(0, 32, 2))
png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 4, 3, 0, 0, 0))
png += chunk(b"PLTE", bytes(c for rgb in PALETTE for c in rgb))
png += chunk(b"tRNS", bytes(0 if i == CLEAR else 255 for i in range(16)))
png += chunk(b"IDAT", zlib.compress(raw, 9))
png += chunk(b"IEND", b"")
with open("calculator-32.png", "wb") as f:
    f.write(png)

svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"'
       ' shape-rendering="crispEdges">']
for left, top, width, height, colour in rects:
    r, g, b = PALETTE[colour]
    svg.append(f'  <rect x="{left}" y="{top}" width="{width}" height="{height}"'
               f' fill="#{r:02x}{g:02x}{b:02x}"/>')
svg.append("</svg>")
with open("calculator.svg", "w") as f:
    f.write("\n".join(svg) + "\n")
