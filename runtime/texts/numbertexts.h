// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QLocale>
#include <QString>

// Number texts in the user's locale. The locale is taken afresh on every call (QLocale() is the
// default locale, the user's unless a caller set another), so its decimal separator is never
// cached.

// The number 0 written in a pattern of '0', '-' and '.': "0." gives "0" and the separator,
// "-0." gives "-0" and the separator, "." the separator alone.
QString FormatZero(const QString &pattern, const QLocale &locale = QLocale());

// The locale's decimal separator, as FormatZero writes it (a comma in Spanish).
QString DecimalSeparator(const QLocale &locale = QLocale());

// Up to 15 significant digits, trailing zeros dropped, no group separator, no separator after a
// whole number, and the exponent form ("1E+15", "1,5E+20", "1E-05") where the decimal exponent is
// below -4 or at least 15. Negative zero is written "0". Every finite value's text reads back
// (TextToNumber) as a finite number: at the top of the range, where rounding would pass the
// largest double, the digits are cut instead ("1,79769313486231E+308"). Infinity and NaN, which
// the callers never pass, come out as "INF" and "NAN".
QString NumberToText(double value, const QLocale &locale = QLocale());

// Reads the longest leading part of the text that is a number, as strtod does: optional white
// space and sign, digits, the locale's separator, more digits, an exponent. A text with no digit
// in front of the exponent reads as 0 (the sign alone, the separator alone). Whatever follows
// the number is ignored, so "1E+155,3" reads as 1E+155. A number beyond the range of a double
// reads as infinity of its sign, one too small for it as zero.
double TextToNumber(const QString &text, const QLocale &locale = QLocale());
