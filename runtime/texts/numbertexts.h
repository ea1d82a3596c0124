#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Number texts in the user's locale. The locale is taken afresh on every call (QLocale() is the
// default locale, the user's unless a caller set another), so its decimal separator is never
// cached.

// The number 0 written in a pattern of '0', '-' and '.': "0." gives "0" and the separator,
// "-0." gives "-0" and the separator, "." the separator alone.
QString FormatZero(const QString &pattern, const QLocale &locale = QLocale());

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
