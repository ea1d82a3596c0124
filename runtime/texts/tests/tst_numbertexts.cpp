#include "localeguard.h"
#include "texts/numbertexts.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale cLocale = QLocale::c();

double fromBits(quint64 bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The finite values among 20000 drawn from a generator seeded with `seed`: half raw bit patterns
// (all magnitudes, denormals), half everyday values.
QList<double> sampleNumbers(quint32 seed)
{
    QRandomGenerator random(seed);
    QList<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 2
            ? fromBits(random.generate64())
            : (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-8, 20));
        if (std::isfinite(value))
            values << value;
    }
    return values;
}

} // namespace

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
    void readPastedNumber_data();
    void readPastedNumber();
    void pastedReadoutsReadBack_data();
    void pastedReadoutsReadBack();
};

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
    QTest::newRow("es-negative-zero") << spanish << -0.0 << "0";
    // Fifteen significant digits at most, trailing zeros dropped, never a group separator.
    QTest::newRow("es-third") << spanish << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("es-fifteen-digits") << spanish << 123456789012345.0 << "123456789012345";
    QTest::newRow("es-no-grouping") << spanish << 1234567.5 << "1234567,5";
    QTest::newRow("us-no-grouping") << english << 1234567.5 << "1234567.5";
    QTest::newRow("es-rounded-to-fifteen") << spanish << 0.1 + 0.2 << "0,3";
    QTest::newRow("es-pi-key") << spanish << 3.14159265358979 << "3,14159265358979";
    // The exponent form from 1E+15 up and below 1E-04, with at least two exponent digits.
    QTest::newRow("es-exponent-15") << spanish << 1e15 << "1E+15";
    QTest::newRow("es-exponent-fraction") << spanish << 1.5e20 << "1,5E+20";
    QTest::newRow("c-exponent-fraction") << cLocale << 1.5e20 << "1.5E+20";
    QTest::newRow("es-small-exponent") << spanish << 1e-5 << "1E-05";
    QTest::newRow("es-smallest-plain") << spanish << 0.0001 << "0,0001";
    // At the top of the range the digits are cut, not rounded up past the largest double.
    QTest::newRow("es-largest-cut")
        << spanish << std::numeric_limits<double>::max() << "1,79769313486231E+308";
    QTest::newRow("es-negative-largest-cut")
        << spanish << -std::numeric_limits<double>::max() << "-1,79769313486231E+308";
    QTest::newRow("us-just-below-cut")
        << english << 1.797693134862315e308 << "1.79769313486231E+308";
    QTest::newRow("es-near-top-rounds")
        << spanish << 1.797693134862314e308 << "1,79769313486231E+308";
    QTest::newRow("es-top-whole-digits") << spanish << 1.7e308 << "1,7E+308";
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
    QTest::newRow("es-separator-alone") << spanish << "," << 0.0;
    QTest::newRow("es-sign-and-separator") << spanish << "-," << 0.0;
    QTest::newRow("es-empty") << spanish << "" << 0.0;
    QTest::newRow("es-word") << spanish << "hola" << 0.0;
    // Exponents, also with what the keys may append after them.
    QTest::newRow("es-exponent-fraction") << spanish << "1,5E+20" << 1.5e20;
    QTest::newRow("es-exponent-separator") << spanish << "1E+155," << 1e155;
    QTest::newRow("es-exponent-then-digits") << spanish << "1E+155,3" << 1e155;
    QTest::newRow("es-negative-exponent") << spanish << "1E-05" << 1e-5;
    QTest::newRow("es-lower-case-exponent") << spanish << "2e3" << 2000.0;
    QTest::newRow("es-exponent-without-digits") << spanish << "7E" << 7.0;
    QTest::newRow("es-exponent-sign-only") << spanish << "7E+," << 7.0;
    QTest::newRow("es-trailing-garbage") << spanish << "12abc" << 12.0;
    QTest::newRow("es-leading-space") << spanish << "  4,5" << 4.5;
    // Beyond the range of a double: infinity of the sign, or zero.
    QTest::newRow("es-overflow") << spanish << "1E+3085," << HUGE_VAL;
    QTest::newRow("es-negative-overflow") << spanish << "-1E+400" << -HUGE_VAL;
    QTest::newRow("es-long-digits-overflow") << spanish << QString(400, u'9') + u',' << HUGE_VAL;
    QTest::newRow("es-huge-exponent") << spanish << "1E+99999999999999999999" << HUGE_VAL;
    QTest::newRow("es-underflow") << spanish << "1E-400" << 0.0;
    QTest::newRow("es-tiny-fraction-underflow") << spanish << "0,00001E-320" << 0.0;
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
    QList<double> values = sampleNumbers(20261212);
    for (double top = std::numeric_limits<double>::max(); top > 1.79769313486e308;
         top = std::nextafter(top, 0.0))
        values << top << -top;
    for (const double value : values) {
        const QString text = NumberToText(value, locale);
        const double readBack = TextToNumber(text, locale);
        if (!std::isfinite(readBack) || NumberToText(readBack, locale) != text)
            QFAIL(qPrintable(
                QStringLiteral("%1 read back as %2").arg(text, NumberToText(readBack, locale))));
    }
}

void TestNumberTexts::followsDefaultLocale()
{
    const LocaleGuard guard(spanish);
    QCOMPARE(FormatZero(QStringLiteral("0.")), QStringLiteral("0,"));
    QCOMPARE(NumberToText(2.5), QStringLiteral("2,5"));
    QLocale::setDefault(english);
    QCOMPARE(FormatZero(QStringLiteral("0.")), QStringLiteral("0."));
    QCOMPARE(TextToNumber(QStringLiteral("2.5")), 2.5);
}

void TestNumberTexts::readPastedNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");

    // White space around the number is trimmed; inside, spaces of four kinds group digits.
    QTest::newRow("es-surrounding-white-space") << spanish << " \t42\n" << true << 42.0;
    QTest::newRow("es-space-groups") << spanish << "1 234,5" << true << 1234.5;
    QTest::newRow("es-no-break-and-thin-spaces")
        << spanish << QStringLiteral("1\u00A0234\u2009567,5") << true << 1234567.5;
    QTest::newRow("es-narrow-no-break-space")
        << spanish << QStringLiteral("12\u202F345") << true << 12345.0;
    QTest::newRow("us-space-groups-dot-is-decimal") << english << "1 234.5" << true << 1234.5;
    QTest::newRow("es-space-groups-dot-is-decimal") << spanish << "1 234.567" << true << 1234.567;
    // Both separators: the rightmost is the decimal point.
    QTest::newRow("es-group-and-decimal") << spanish << "1.234,5" << true << 1234.5;
    QTest::newRow("us-group-and-decimal") << english << "1,234.5" << true << 1234.5;
    QTest::newRow("es-english-group-and-decimal") << spanish << "1,234.5" << true << 1234.5;
    // One separator more than once groups.
    QTest::newRow("es-repeated-separator-groups") << spanish << "1.234.567" << true << 1234567.0;
    QTest::newRow("us-repeated-separator-groups") << english << "1,234,567" << true << 1234567.0;
    QTest::newRow("es-groups-and-decimal") << spanish << "1.234.567,5" << true << 1234567.5;
    QTest::newRow("us-groups-and-decimal") << english << "12,345.6" << true << 12345.6;
    QTest::newRow("es-three-digit-first-group") << spanish << "123.456" << true << 123456.0;
    // One separator once: it groups only before three digits and as the locale's group separator.
    QTest::newRow("es-dot-before-one-digit") << spanish << "3.5" << true << 3.5;
    QTest::newRow("es-dot-before-three-digits") << spanish << "1.234" << true << 1234.0;
    QTest::newRow("es-comma-before-three-digits") << spanish << "1,234" << true << 1.234;
    QTest::newRow("us-comma-before-three-digits") << english << "1,234" << true << 1234.0;
    QTest::newRow("us-dot-before-three-digits") << english << "1.234" << true << 1.234;
    QTest::newRow("es-long-first-group-is-decimal") << spanish << "1234.567" << true << 1234.567;
    QTest::newRow("es-leading-dot-is-decimal") << spanish << ".234" << true << 0.234;
    // The locale's own group separator, where it is neither "." nor ",".
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    QTest::newRow("ch-own-group-separator")
        << swiss << u'1' + swiss.groupSeparator() + QStringLiteral("234.5") << true << 1234.5;
    // Signs, exponents and what the readout copies.
    QTest::newRow("es-exponent-with-fraction") << spanish << "1,5E+20" << true << 1.5e20;
    QTest::newRow("es-lower-case-exponent") << spanish << "2e-3" << true << 0.002;
    QTest::newRow("es-negative") << spanish << "-7" << true << -7.0;
    QTest::newRow("es-plus-sign") << spanish << "+7" << true << 7.0;
    QTest::newRow("es-negative-zero") << spanish << "-0" << true << 0.0;
    QTest::newRow("es-leading-zero") << spanish << "05" << true << 5.0;
    QTest::newRow("es-trailing-separator") << spanish << "8," << true << 8.0;
    QTest::newRow("es-separator-first") << spanish << ",5" << true << 0.5;
    QTest::newRow("es-underflow-is-zero") << spanish << "1E-400" << true << 0.0;

    // Anything else is no number.
    QTest::newRow("rejects-empty") << spanish << "" << false << 0.0;
    QTest::newRow("rejects-white-space") << spanish << " \t\n" << false << 0.0;
    QTest::newRow("rejects-sum") << spanish << "12+3" << false << 0.0;
    QTest::newRow("rejects-words") << spanish << "OS: Linux 17.2" << false << 0.0;
    QTest::newRow("rejects-overflow") << spanish << "1E+400" << false << 0.0;
    QTest::newRow("rejects-long-overflow") << spanish << QString(400, u'9') << false << 0.0;
    QTest::newRow("rejects-infinity-word") << english << "inf" << false << 0.0;
    QTest::newRow("rejects-nan-word") << english << "nan" << false << 0.0;
    QTest::newRow("rejects-sign-alone") << spanish << "-" << false << 0.0;
    QTest::newRow("rejects-separator-alone") << spanish << "," << false << 0.0;
    QTest::newRow("rejects-two-signs") << spanish << "--5" << false << 0.0;
    QTest::newRow("rejects-exponent-without-digits") << spanish << "1E+" << false << 0.0;
    QTest::newRow("rejects-decimal-point-twice") << spanish << "1.234,5,6" << false << 0.0;
    QTest::newRow("rejects-adjacent-separators") << spanish << "1..234" << false << 0.0;
    QTest::newRow("rejects-trailing-group") << spanish << "1.234." << false << 0.0;
    // Two numbers never join: white space inside other than a group, groups not of three.
    QTest::newRow("rejects-two-lines") << spanish << "3\n4" << false << 0.0;
    QTest::newRow("rejects-two-numbers") << spanish << "1 2" << false << 0.0;
    QTest::newRow("rejects-spaces-run")
        << spanish << u'1' + QString(1000000, u' ') + u'2' << false << 0.0;
    QTest::newRow("rejects-tab-inside") << spanish << "1\t234" << false << 0.0;
    QTest::newRow("rejects-dots-between-digits") << spanish << "1.2.3" << false << 0.0;
    QTest::newRow("rejects-commas-between-digits") << spanish << "1,2,3" << false << 0.0;
    QTest::newRow("rejects-short-group") << english << "12,34,5" << false << 0.0;
    QTest::newRow("rejects-long-first-group") << spanish << "1234.567.890" << false << 0.0;
    QTest::newRow("rejects-mixed-group-kinds") << spanish << "1 234.567,5" << false << 0.0;
    QTest::newRow("rejects-space-in-fraction") << spanish << "1,234 567" << false << 0.0;
    QTest::newRow("rejects-group-after-decimal") << english << "1.5,000" << false << 0.0;
    QTest::newRow("rejects-space-in-exponent") << spanish << "1E+3 000" << false << 0.0;
    QTest::newRow("rejects-space-after-sign") << spanish << "- 5" << false << 0.0;
    QTest::newRow("rejects-space-before-exponent") << spanish << "1 E5" << false << 0.0;
}

void TestNumberTexts::readPastedNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    const std::optional<double> value = ::readPastedNumber(text, locale);
    QCOMPARE(value.has_value(), accepted);
    if (accepted)
        QCOMPARE(*value, expected);
}

void TestNumberTexts::pastedReadoutsReadBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("es_ES") << spanish;
    QTest::newRow("en_US") << english;
    QTest::newRow("C") << cLocale;
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

// A number copied from the readout pastes back as the value the readout stands for: results,
// the largest doubles, and numbers as they are typed (leading zeros, a long fraction).
void TestNumberTexts::pastedReadoutsReadBack()
{
    QFETCH(QLocale, locale);
    QStringList texts;
    for (const double value : sampleNumbers(20261213))
        texts << NumberToText(value, locale);
    for (const double value : { std::numeric_limits<double>::max(), -1.797693134862315e308 })
        texts << NumberToText(value, locale);
    for (const char *typed : { "0001234", "-1234567", "1234.567", "-0.000", "0.5000", "123.456" })
        texts << FormatZero(QString::fromLatin1(typed), locale);
    for (const QString &text : std::as_const(texts)) {
        const std::optional<double> pasted = ::readPastedNumber(text, locale);
        if (!pasted || *pasted != TextToNumber(text, locale))
            QFAIL(qPrintable(QStringLiteral("%1 pasted as %2")
                                 .arg(text, pasted ? NumberToText(*pasted, locale) : "nothing")));
    }
}

QTEST_GUILESS_MAIN(TestNumberTexts)
#include "tst_numbertexts.moc"
