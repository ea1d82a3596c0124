// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

// The windows name the fonts they were drawn with ("MS Serif", "Times New Roman",
// "MS Sans Serif", "NuptialScript", "Symbol"). Where the desktop lacks one, Qt is told which
// installed look-alike of the same metrics to use instead. Call once, before the first window.
// Only substitution tables are filled: the font database is not scanned here.
void installFontFallbacks();
