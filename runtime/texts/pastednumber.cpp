// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "pastednumber.h"

#include "texts/numbertexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The characters that may stand between the digits of a pasted number, white space aside.
QString separatorCharacters(const QLocale &locale)
{
    QString separators = QStringLiteral(".,");
    for (const QString &own : { locale.decimalPoint(), locale.groupSeparator() }) {
        // A space as group separator (French) is one of the spaces below.
        if (own.size() == 1 && !own.at(0).isSpace() && !separators.contains(own.at(0)))
            separators += own.at(0);
    }
    return separators;
}

// The spaces that may group digits inside a pasted number: ordinary, no-break, narrow no-break
// and thin. Any other white space inside (a line break, a tab) parts two numbers.
bool isGroupSpace(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009';
}

// A separator as a kind of group separator: every grouping space is one kind.
QChar groupKind(QChar c)
{
    return isGroupSpace(c) ? QChar(u' ') : c;
}

// The digits of an integer part written plainly ("1234567") or in groups ("1.234.567",
// "1 234 567"): one kind of separator, only between groups of exactly three digits after a first
// group of one to three. Nothing where the part is neither; the empty part is no digits.
std::optional<std::string> integerDigits(QStringView part)
{
    std::string digits;
    QChar kind;
    qsizetype groupLength = 0;
    bool grouped = false;
    for (const QChar c : part) {
        if (isDigit(c)) {
            digits += char(c.unicode());
            ++groupLength;
            continue;
        }
        if (grouped ? groupKind(c) != kind || groupLength != 3 : groupLength < 1 || groupLength > 3)
            return std::nullopt;
        kind = groupKind(c);
        grouped = true;
        groupLength = 0;
    }
    if (grouped && groupLength != 3)
        return std::nullopt;
    return digits;
}

// Which separator of the number's digits and separators is the decimal point; QChar() where
// there is none. Two kinds of separator: the rightmost is the decimal point. One separator more
// than once groups. One separator once groups where it is the locale's group separator and the
// digits around it form groups ("1.234" in Spanish, "1,234" in English); else it is the decimal
// point. Beside grouping spaces, a separator is the decimal point ("1 234,5", "1 234.5").
QChar decimalPointOf(QStringView mantissa, const QLocale &locale)
{
    QString kinds;
    qsizetype lastAt = -1;
    bool spaces = false;
    for (qsizetype i = 0; i < mantissa.size(); ++i) {
        const QChar c = mantissa.at(i);
        if (isDigit(c))
            continue;
        if (isGroupSpace(c)) {
            spaces = true;
            continue;
        }
        if (!kinds.contains(c))
            kinds += c;
        lastAt = i;
    }
    if (kinds.size() > 1)
        return mantissa.at(lastAt);
    if (kinds.isEmpty() || mantissa.count(kinds.at(0)) > 1)
        return QChar();
    const bool groups = !spaces && locale.groupSeparator() == QString(kinds.at(0))
        && integerDigits(mantissa).has_value();
    return groups ? QChar() : kinds.at(0);
}

} // namespace

std::optional<double> readPastedNumber(const QString &text, const QLocale &locale)
{
    // White space counts only around the number: inside, two numbers must never join.
    const QStringView trimmed = QStringView(text).trimmed();
    const qsizetype length = trimmed.size();
    qsizetype i = 0;
    std::string ascii; // the number rewritten for TextToNumber in the C locale
    if (i < length && (trimmed.at(i) == u'-' || trimmed.at(i) == u'+'))
        ascii += char(trimmed.at(i++).unicode());

    const QString separators = separatorCharacters(locale);
    const qsizetype mantissaStart = i;
    while (i < length
        && (isDigit(trimmed.at(i)) || isGroupSpace(trimmed.at(i))
            || separators.contains(trimmed.at(i))))
        ++i;
    const QStringView mantissa = trimmed.mid(mantissaStart, i - mantissaStart);

    // The integer part may be grouped; the fraction is digits alone.
    const QChar decimalPoint = decimalPointOf(mantissa, locale);
    const qsizetype pointAt = decimalPoint.isNull() ? -1 : mantissa.indexOf(decimalPoint);
    const QStringView integerPart = pointAt < 0 ? mantissa : mantissa.left(pointAt);
    const QStringView fraction = pointAt < 0 ? QStringView() : mantissa.mid(pointAt + 1);
    const std::optional<std::string> integer = integerDigits(integerPart);
    if (!integer || !std::all_of(fraction.begin(), fraction.end(), isDigit)
        || integer->size() + fraction.size() == 0)
        return std::nullopt;
    ascii += *integer;
    if (!fraction.isEmpty()) {
        ascii += '.';
        for (const QChar c : fraction)
            ascii += char(c.unicode());
    }

    if (i < length && (trimmed.at(i) == u'E' || trimmed.at(i) == u'e')) {
        ascii += 'e';
        ++i;
        if (i < length && (trimmed.at(i) == u'-' || trimmed.at(i) == u'+'))
            ascii += char(trimmed.at(i++).unicode());
        const qsizetype digitsStart = i;
        while (i < length && isDigit(trimmed.at(i)))
            ascii += char(trimmed.at(i++).unicode());
        if (i == digitsStart)
            return std::nullopt;
    }
    if (i != length)
        return std::nullopt;

    const double value
        = TextToNumber(QString::fromLatin1(ascii.data(), qsizetype(ascii.size())), QLocale::c());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}
