// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

class QLabel;

// A one-line label laid out for a face the desktop may lack: where the face that stands in is
// wider (or reaches further down), the label's font is made smaller, half a point at a time,
// until the whole text fits the label, every stroke included (an italic's overhang, the stem of
// a "!", the tail of a "p"). The label keeps its place and size, and a text that fits keeps its
// font. Call once the label has its text, font, alignment and size.
void shrinkFontUntilTextFits(QLabel &label);
