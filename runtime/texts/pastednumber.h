// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Reads a number pasted from the clipboard, or nothing where the text is no number, so that two
// numbers never join into one. White space is trimmed at both ends; inside, a space (ordinary,
// no-break, narrow no-break, thin) may only group digits. A sign in front and an exponent
// ("1,5E+20") are allowed. Group separators (a space, "." or ",", or the locale's own) stand only
// between groups of exactly three digits after a first group of one to three, one kind throughout,
// never in the fraction or the exponent ("1.234.567,5", "1 234,5"; not "1.2.3" nor "12,34,5").
// The locale decides only between grouping and the decimal point: where two kinds of separator
// appear, the rightmost is the decimal point; one appearing more than once groups; one appearing
// once groups where it is the locale's group separator and the digits form groups ("1.234" is
// 1234 in Spanish, "1,234" in English); any other is the decimal point. Besides "." and ",", the
// locale's own decimal point and group separator count as separators, so every text NumberToText
// writes reads back. Values beyond the range of a double are refused.
std::optional<double> readPastedNumber(const QString &text, const QLocale &locale = QLocale());
