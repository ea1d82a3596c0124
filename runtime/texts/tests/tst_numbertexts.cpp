// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "localeguard.h"
#include "samplenumbers.h"
#include "texts/numbertexts.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The rows share these three locales; the tables show Spanish writing "," as its decimal
// separator, and English and C writing ".".
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale cLocale = QLocale::c();

} // namespace

// Each _data slot fills rows that its slot of the same name checks one by one.
class TestNumberTexts : public QObject
{
    Q_OBJECT

private slots:
    void formatZero_data();
    void formatZero();
    void numberToText_data();
    void numberToText();
    void textToNumber_data();
    void textToNumber();
    void roundTrip_data();
    void roundTrip();
    void followsDefaultLocale();
};

// FormatZero only swaps "." for the locale's decimal separator: digits and sign stay, so even "."
// alone becomes "," in Spanish.
void TestNumberTexts::formatZero_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("es-zero") << spanish << "0."
                             << "0,";
    QTest::newRow("es-negative-zero") << spanish << "-0."
                                      << "-0,";
    QTest::newRow("es-separator") << spanish << "."
                                  << ",";
    QTest::newRow("us-zero") << english << "0."
                             << "0.";
    // The C locale keeps "." and the minus of "-0.".
    QTest::newRow("c-negative-zero") << cLocale << "-0."
                                     << "-0.";
}

void TestNumberTexts::formatZero()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FormatZero(pattern, locale), expected);
}

void TestNumberTexts::numberToText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Whole numbers carry no separator; decimals use the locale's.
    QTest::newRow("es-whole") << spanish << 10.0 << "10";
    QTest::newRow("es-tenth") << spanish << 0.1 << "0,1";
    QTest::newRow("us-tenth") << english << 0.1 << "0.1";
    QTest::newRow("es-negative") << spanish << -2.5 << "-2,5";
    // NumberToText drops the sign of negative zero and writes "0", while FormatZero keeps "-0,".
    QTest::newRow("es-negative-zero") << spanish << -0.0 << "0";
    // Fifteen significant digits at most, trailing zeros dropped, never a group separator.
    QTest::newRow("es-third") << spanish << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("es-fifteen-digits") << spanish << 123456789012345.0 << "123456789012345";
    QTest::newRow("es-no-grouping") << spanish << 1234567.5 << "1234567,5";
    QTest::newRow("us-no-grouping") << english << 1234567.5 << "1234567.5";
    // 0.1 + 0.2 is 0.30000000000000004 as a double; at fifteen significant digits that is
    // 0.300000000000000, and dropping the trailing zeros leaves "0,3".
    QTest::newRow("es-rounded-to-fifteen") << spanish << 0.1 + 0.2 << "0,3";
    QTest::newRow("es-pi-key") << spanish << 3.14159265358979 << "3,14159265358979";
    // The exponent form from 1E+15 up and below 1E-04, with at least two exponent digits.
    QTest::newRow("es-exponent-15") << spanish << 1e15 << "1E+15";
    QTest::newRow("es-exponent-fraction") << spanish << 1.5e20 << "1,5E+20";
    QTest::newRow("c-exponent-fraction") << cLocale << 1.5e20 << "1.5E+20";
    // 1e-5 is below 1E-04, so it takes the exponent form, padded to two exponent digits: "1E-05".
    QTest::newRow("es-small-exponent") << spanish << 1e-5 << "1E-05";
    QTest::newRow("es-smallest-plain") << spanish << 0.0001 << "0,0001";
    // At the top of the range the digits are cut, not rounded up past the largest double.
    QTest::newRow("es-largest-cut")
        << spanish << std::numeric_limits<double>::max() << "1,79769313486231E+308";
    QTest::newRow("es-negative-largest-cut")
        << spanish << -std::numeric_limits<double>::max() << "-1,79769313486231E+308";
    // The sixteenth digit here is 5, so ordinary rounding would give ...232; the cut keeps ...231
    // in the English form too.
    QTest::newRow("us-just-below-cut")
        << english << 1.797693134862315e308 << "1.79769313486231E+308";
    // Here the sixteenth digit is 4, so plain rounding already gives ...231, the same text as the
    // cut.
    QTest::newRow("es-near-top-rounds")
        << spanish << 1.797693134862314e308 << "1,79769313486231E+308";
    QTest::newRow("es-top-whole-digits") << spanish << 1.7e308 << "1,7E+308";
    // The smallest denormal, 4.9406564584124654e-324, is written with fifteen significant digits.
    QTest::newRow("es-denormal") << spanish << std::numeric_limits<double>::denorm_min()
                                 << "4,94065645841247E-324";
}

void TestNumberTexts::numberToText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberToText(value, locale), expected);
}

// TextToNumber reads the longest number at the start of the text and ignores the rest; where no
// digit starts the text, the result is 0.
void TestNumberTexts::textToNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // What the readout holds while a number is typed.
    QTest::newRow("es-trailing-separator") << spanish << "8," << 8.0;
    QTest::newRow("es-leading-zero") << spanish << "05," << 5.0;
    QTest::newRow("es-negative") << spanish << "-53," << -53.0;
    QTest::newRow("es-fraction") << spanish << "-0,5" << -0.5;
    QTest::newRow("es-separator-first") << spanish << ",25" << 0.25;
    QTest::newRow("us-fraction") << english << "1.5" << 1.5;
    // A dot is no separator in Spanish: the number ends before it.
    QTest::newRow("es-dot-ends-number") << spanish << "1.5" << 1.0;
    // No digit at all reads as 0.
    QTest::newRow("es-sign-alone") << spanish << "-" << 0.0;
    // A separator with no digits, alone or after a sign, reads as 0.
    QTest::newRow("es-separator-alone") << spanish << "," << 0.0;
    QTest::newRow("es-sign-and-separator") << spanish << "-," << 0.0;
    QTest::newRow("es-empty") << spanish << "" << 0.0;
    // A word reads as 0 as well, the same as the empty text.
    QTest::newRow("es-word") << spanish << "hola" << 0.0;
    // Exponents, also with what the keys may append after them.
    QTest::newRow("es-exponent-fraction") << spanish << "1,5E+20" << 1.5e20;
    // A separator after the exponent ends the number, so "1E+155," is 1e155.
    QTest::newRow("es-exponent-separator") << spanish << "1E+155," << 1e155;
    // Digits after that separator are ignored too; they do not join the exponent.
    QTest::newRow("es-exponent-then-digits") << spanish << "1E+155,3" << 1e155;
    QTest::newRow("es-negative-exponent") << spanish << "1E-05" << 1e-5;
    QTest::newRow("es-lower-case-exponent") << spanish << "2e3" << 2000.0;
    QTest::newRow("es-exponent-without-digits") << spanish << "7E" << 7.0;
    // An exponent with only a sign and no digits is dropped, which leaves 7.
    QTest::newRow("es-exponent-sign-only") << spanish << "7E+," << 7.0;
    QTest::newRow("es-trailing-garbage") << spanish << "12abc" << 12.0;
    QTest::newRow("es-leading-space") << spanish << "  4,5" << 4.5;
    // Beyond the range of a double: infinity of the sign, or zero.
    QTest::newRow("es-overflow") << spanish << "1E+3085," << HUGE_VAL;
    // Overflow keeps the sign: "-1E+400" gives negative infinity.
    QTest::newRow("es-negative-overflow") << spanish << "-1E+400" << -HUGE_VAL;
    // Four hundred nines overflow with no exponent at all.
    QTest::newRow("es-long-digits-overflow") << spanish << QString(400, u'9') + u',' << HUGE_VAL;
    // An exponent far past any integer range still gives infinity, and never wraps round to a
    // small value.
    QTest::newRow("es-huge-exponent") << spanish << "1E+99999999999999999999" << HUGE_VAL;
    QTest::newRow("es-underflow") << spanish << "1E-400" << 0.0;
    // 0,00001E-320 is 1e-325, below the smallest denormal, so it reads as 0.
    QTest::newRow("es-tiny-fraction-underflow") << spanish << "0,00001E-320" << 0.0;
    // A zero mantissa stays 0 whatever the exponent, so the result is neither infinity nor NaN.
    QTest::newRow("es-zero-with-huge-exponent") << spanish << "0,000E+99999" << 0.0;
    QTest::newRow("es-denormal") << spanish << "4,94065645841247E-324"
                                 << std::numeric_limits<double>::denorm_min();
}

void TestNumberTexts::textToNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(TextToNumber(text, locale), expected);
}

// The three locales cover "," and "." as the decimal separator.
void TestNumberTexts::roundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("es_ES") << spanish;
    QTest::newRow("en_US") << english;
    QTest::newRow("C") << cLocale;
}

// Every text NumberToText writes reads back to a finite number that it writes identically, the
// largest doubles too.
void TestNumberTexts::roundTrip()
{
    QFETCH(QLocale, locale);
    // The values come from sampleNumbers; the largest doubles are added below.
    QList<double> values = sampleNumbers(20261212);
    // Steps down from the largest double one representable value at a time with nextafter and adds
    // each with its negation, so every double whose text lands next to the cut at the top is
    // covered.
    for (double top = std::numeric_limits<double>::max(); top > 1.79769313486e308;
         top = std::nextafter(top, 0.0))
        values << top << -top;
    for (const double value : values) {
        const QString text = NumberToText(value, locale);
        const double readBack = TextToNumber(text, locale);
        // A text rounded past the largest double would read back as infinity, so finiteness is
        // checked first. The exact value need not match, only the text it writes again.
        if (!std::isfinite(readBack) || NumberToText(readBack, locale) != text)
            QFAIL(qPrintable(
                QStringLiteral("%1 read back as %2").arg(text, NumberToText(readBack, locale))));
    }
}

// The overloads with no locale argument must follow the default locale. The first checks expect
// Spanish results, so Spanish is the default once the guard is built.
void TestNumberTexts::followsDefaultLocale()
{
    const LocaleGuard guard(spanish);
    QCOMPARE(FormatZero(QStringLiteral("0.")), QStringLiteral("0,"));
    QCOMPARE(DecimalSeparator(), QStringLiteral(","));
    QCOMPARE(NumberToText(2.5), QStringLiteral("2,5"));
    // Changing the default in the middle of the test checks that the next calls use English at
    // once, with nothing left over from Spanish.
    QLocale::setDefault(english);
    QCOMPARE(FormatZero(QStringLiteral("0.")), QStringLiteral("0."));
    QCOMPARE(DecimalSeparator(), QStringLiteral("."));
    QCOMPARE(TextToNumber(QStringLiteral("2.5")), 2.5);
}

// Builds a main that runs the tests with no GUI application.
QTEST_GUILESS_MAIN(TestNumberTexts)
#include "tst_numbertexts.moc"
