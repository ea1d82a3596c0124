#include "numbertexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

QString FormatZero(const QString &pattern, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    QString text;
    for (const QChar c : pattern) {
        if (c == u'.')
            text += separator;
        else
            text += c;
    }
    return text;
}

QString NumberToText(double value, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        value = 0; // drops the sign of negative zero

    // to_chars in the general format is printf's %.15G without the C library's locale.
    char buffer[64];
    auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    double readBack = 0;
    if (std::abs(value) >= 1e308
        && std::from_chars(buffer, result.ptr, readBack).ec == std::errc::result_out_of_range) {
        // Rounded to 15 digits, the largest doubles would read back as infinity: cut them
        // toward zero instead.
        result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
        const std::string exponent(std::find(buffer, result.ptr, 'e'), result.ptr);
        std::string mantissa(buffer, (value < 0 ? 1 : 0) + 16);
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        const std::string cut = mantissa + exponent;
        result.ptr = std::copy(cut.begin(), cut.end(), buffer);
    }
    const QString separator = locale.decimalPoint();
    QString text;
    text.reserve(int(result.ptr - buffer) + 2);
    for (const char *p = buffer; p != result.ptr; ++p) {
        if (*p == '.')
            text += separator;
        else if (*p == 'e')
            text += u'E';
        else
            text += QLatin1Char(*p);
    }
    return text;
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double TextToNumber(const QString &text, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && text.at(i).isSpace())
        ++i;

    std::string ascii; // the number rewritten for from_chars: [-]digits[.digits][e[-]digits]
    bool negative = false;
    if (i < length && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }

    // Leading zeros are skipped so that the digit count below measures the magnitude.
    qsizetype integerDigits = 0;
    bool anyDigit = false;
    while (i < length && text.at(i) == u'0') {
        anyDigit = true;
        ++i;
    }
    while (i < length && isDigit(text.at(i))) {
        ascii += char(text.at(i).unicode());
        ++integerDigits;
        anyDigit = true;
        ++i;
    }
    if (!separator.isEmpty() && text.mid(i, separator.size()) == separator) {
        qsizetype j = i + separator.size();
        std::string fraction;
        while (j < length && isDigit(text.at(j))) {
            fraction += char(text.at(j).unicode());
            ++j;
        }
        if (!fraction.empty() || anyDigit) {
            anyDigit = anyDigit || !fraction.empty();
            i = j;
            if (!fraction.empty()) {
                // Leading zeros after the separator lower the magnitude for the range check.
                if (integerDigits == 0) {
                    const auto firstNonZero = fraction.find_first_not_of('0');
                    integerDigits
                        = firstNonZero == std::string::npos ? 0 : -qsizetype(firstNonZero);
                }
                ascii += '.';
                ascii += fraction;
            }
        }
    }
    if (!anyDigit)
        return 0;
    if (ascii.empty() || ascii == "." || ascii.find_first_not_of("0.") == std::string::npos)
        return negative ? -0.0 : 0.0;

    // The exponent counts only where at least one digit follows its sign.
    long long exponent = 0;
    if (i < length && (text.at(i) == u'E' || text.at(i) == u'e')) {
        qsizetype j = i + 1;
        bool exponentNegative = false;
        if (j < length && (text.at(j) == u'-' || text.at(j) == u'+')) {
            exponentNegative = text.at(j) == u'-';
            ++j;
        }
        if (j < length && isDigit(text.at(j))) {
            while (j < length && isDigit(text.at(j))) {
                // Saturates far beyond any double's range instead of overflowing.
                if (exponent < 1000000000LL)
                    exponent = exponent * 10 + (text.at(j).unicode() - u'0');
                ++j;
            }
            if (exponentNegative)
                exponent = -exponent;
        }
    }
    if (ascii.front() == '.')
        ascii.insert(ascii.begin(), '0');
    ascii += 'e';
    ascii += std::to_string(exponent);

    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when out of range: decide by the decimal magnitude.
        value = integerDigits + exponent > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

namespace {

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
