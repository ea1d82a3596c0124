// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "numbertexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

QString DecimalSeparator(const QLocale &locale)
{
    return locale.decimalPoint();
}

QString FormatZero(const QString &pattern, const QLocale &locale)
{
    const QString separator = DecimalSeparator(locale);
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
