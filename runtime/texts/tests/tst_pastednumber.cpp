// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "samplenumbers.h"
#include "texts/numbertexts.h"
#include "texts/pastednumber.h"

#include <QTest>

#include <limits>

namespace {

// The same three locales as the number text tests, so the two test files read the same values.
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale cLocale = QLocale::c();

} // namespace

// Each _data slot fills rows that its slot of the same name checks one by one.
class TestPastedNumber : public QObject
{
    Q_OBJECT

private slots:
    void readPastedNumber_data();
    void readPastedNumber();
    void pastedReadoutsReadBack_data();
    void pastedReadoutsReadBack();
};

// expected is compared only when accepted is true, so the rows that are refused all carry 0.0.
void TestPastedNumber::readPastedNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");

    // White space around the number is trimmed; inside, spaces of four kinds group digits.
    QTest::newRow("es-surrounding-white-space") << spanish << " \t42\n" << true << 42.0;
    // In Spanish the spaces group and the comma is the decimal point.
    QTest::newRow("es-space-groups") << spanish << "1 234,5" << true << 1234.5;
    // U+00A0 and U+2009 count as the same kind of separator, so mixing them still keeps one kind
    // throughout.
    QTest::newRow("es-no-break-and-thin-spaces")
        << spanish << QStringLiteral("1\u00A0234\u2009567,5") << true << 1234567.5;
    QTest::newRow("es-narrow-no-break-space")
        << spanish << QStringLiteral("12\u202F345") << true << 12345.0;
    // The space groups and the single dot, the only other separator, is the decimal point.
    QTest::newRow("us-space-groups-dot-is-decimal") << english << "1 234.5" << true << 1234.5;
    // Spanish groups with ".", but the space already groups here; with two kinds of separator the
    // rightmost, the dot, is the decimal point, which gives 1234.567.
    QTest::newRow("es-space-groups-dot-is-decimal") << spanish << "1 234.567" << true << 1234.567;
    // Both separators: the rightmost is the decimal point.
    QTest::newRow("es-group-and-decimal") << spanish << "1.234,5" << true << 1234.5;
    QTest::newRow("us-group-and-decimal") << english << "1,234.5" << true << 1234.5;
    // The English layout is read correctly under a Spanish locale, because two kinds appear and
    // the locale plays no part.
    QTest::newRow("es-english-group-and-decimal") << spanish << "1,234.5" << true << 1234.5;
    // One separator more than once groups.
    QTest::newRow("es-repeated-separator-groups") << spanish << "1.234.567" << true << 1234567.0;
    QTest::newRow("us-repeated-separator-groups") << english << "1,234,567" << true << 1234567.0;
    QTest::newRow("es-groups-and-decimal") << spanish << "1.234.567,5" << true << 1234567.5;
    QTest::newRow("us-groups-and-decimal") << english << "12,345.6" << true << 12345.6;
    // A first group may have three digits, and every later group has exactly three.
    QTest::newRow("es-three-digit-first-group") << spanish << "123.456" << true << 123456.0;
    // One separator once: it groups only before three digits and as the locale's group separator.
    QTest::newRow("es-dot-before-one-digit") << spanish << "3.5" << true << 3.5;
    // "." is the Spanish group separator and "234" is three digits, so the text is 1234.
    QTest::newRow("es-dot-before-three-digits") << spanish << "1.234" << true << 1234.0;
    // In Spanish a single "," is not the group separator, so it is the decimal point: 1.234.
    QTest::newRow("es-comma-before-three-digits") << spanish << "1,234" << true << 1.234;
    QTest::newRow("us-comma-before-three-digits") << english << "1,234" << true << 1234.0;
    QTest::newRow("us-dot-before-three-digits") << english << "1.234" << true << 1.234;
    // A first group of four digits cannot start grouping, so the dot is the decimal point.
    QTest::newRow("es-long-first-group-is-decimal") << spanish << "1234.567" << true << 1234.567;
    // With no digits before it, the dot cannot group, so it is the decimal point.
    QTest::newRow("es-leading-dot-is-decimal") << spanish << ".234" << true << 0.234;
    // The locale's own group separator, where it is neither "." nor ",".
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    // The text is built from swiss.groupSeparator(), so the row holds whatever character the
    // locale reports.
    QTest::newRow("ch-own-group-separator")
        << swiss << u'1' + swiss.groupSeparator() + QStringLiteral("234.5") << true << 1234.5;
    // Signs, exponents and what the readout copies.
    QTest::newRow("es-exponent-with-fraction") << spanish << "1,5E+20" << true << 1.5e20;
    QTest::newRow("es-lower-case-exponent") << spanish << "2e-3" << true << 0.002;
    QTest::newRow("es-negative") << spanish << "-7" << true << -7.0;
    QTest::newRow("es-plus-sign") << spanish << "+7" << true << 7.0;
    // Negative zero is accepted, and it compares equal to 0.0.
    QTest::newRow("es-negative-zero") << spanish << "-0" << true << 0.0;
    QTest::newRow("es-leading-zero") << spanish << "05" << true << 5.0;
    QTest::newRow("es-trailing-separator") << spanish << "8," << true << 8.0;
    QTest::newRow("es-separator-first") << spanish << ",5" << true << 0.5;
    // Underflow is accepted as 0, while overflow further down is refused.
    QTest::newRow("es-underflow-is-zero") << spanish << "1E-400" << true << 0.0;

    // Anything else is no number.
    QTest::newRow("rejects-empty") << spanish << "" << false << 0.0;
    QTest::newRow("rejects-white-space") << spanish << " \t\n" << false << 0.0;
    // A sign counts only in front, so "12+3" is refused as two numbers joined.
    QTest::newRow("rejects-sum") << spanish << "12+3" << false << 0.0;
    QTest::newRow("rejects-words") << spanish << "OS: Linux 17.2" << false << 0.0;
    QTest::newRow("rejects-overflow") << spanish << "1E+400" << false << 0.0;
    // Four hundred nines overflow with no exponent and are refused like "1E+400".
    QTest::newRow("rejects-long-overflow") << spanish << QString(400, u'9') << false << 0.0;
    QTest::newRow("rejects-infinity-word") << english << "inf" << false << 0.0;
    QTest::newRow("rejects-nan-word") << english << "nan" << false << 0.0;
    QTest::newRow("rejects-sign-alone") << spanish << "-" << false << 0.0;
    QTest::newRow("rejects-separator-alone") << spanish << "," << false << 0.0;
    QTest::newRow("rejects-two-signs") << spanish << "--5" << false << 0.0;
    QTest::newRow("rejects-exponent-without-digits") << spanish << "1E+" << false << 0.0;
    // The comma stands twice after the group dot, so it can be neither the decimal point nor a
    // group of three.
    QTest::newRow("rejects-decimal-point-twice") << spanish << "1.234,5,6" << false << 0.0;
    // Two separators in a row leave an empty group.
    QTest::newRow("rejects-adjacent-separators") << spanish << "1..234" << false << 0.0;
    // A group separator at the end has no group of three after it.
    QTest::newRow("rejects-trailing-group") << spanish << "1.234." << false << 0.0;
    // Two numbers never join: white space inside other than a group, groups not of three.
    QTest::newRow("rejects-two-lines") << spanish << "3\n4" << false << 0.0;
    // "2" is not a group of three digits, so the space cannot group and the text holds two
    // numbers.
    QTest::newRow("rejects-two-numbers") << spanish << "1 2" << false << 0.0;
    // A run of a million spaces between two digits is refused as well.
    QTest::newRow("rejects-spaces-run")
        << spanish << u'1' + QString(1000000, u' ') + u'2' << false << 0.0;
    // A tab is white space, but it is not one of the four spaces that may group digits.
    QTest::newRow("rejects-tab-inside") << spanish << "1\t234" << false << 0.0;
    QTest::newRow("rejects-dots-between-digits") << spanish << "1.2.3" << false << 0.0;
    QTest::newRow("rejects-commas-between-digits") << spanish << "1,2,3" << false << 0.0;
    QTest::newRow("rejects-short-group") << english << "12,34,5" << false << 0.0;
    // The first group has four digits, so repeated dots cannot group.
    QTest::newRow("rejects-long-first-group") << spanish << "1234.567.890" << false << 0.0;
    // Space and dot both group here, which breaks the rule of one kind throughout.
    QTest::newRow("rejects-mixed-group-kinds") << spanish << "1 234.567,5" << false << 0.0;
    QTest::newRow("rejects-space-in-fraction") << spanish << "1,234 567" << false << 0.0;
    // With two kinds, the rightmost comma would be the decimal point, but then the dot would group
    // after one digit, "1.5", before a group of only one digit, so the text is refused.
    QTest::newRow("rejects-group-after-decimal") << english << "1.5,000" << false << 0.0;
    QTest::newRow("rejects-space-in-exponent") << spanish << "1E+3 000" << false << 0.0;
    QTest::newRow("rejects-space-after-sign") << spanish << "- 5" << false << 0.0;
    QTest::newRow("rejects-space-before-exponent") << spanish << "1 E5" << false << 0.0;
}

void TestPastedNumber::readPastedNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    // The global qualifier reaches the free function, which the slot of the same name would
    // otherwise hide.
    const std::optional<double> value = ::readPastedNumber(text, locale);
    // Acceptance is checked first, so *value is read only when a value exists.
    QCOMPARE(value.has_value(), accepted);
    if (accepted)
        QCOMPARE(*value, expected);
}

// Seven locales, so the readout texts cover a range of separators, including the Swiss and
// Egyptian locales used elsewhere.
void TestPastedNumber::pastedReadoutsReadBack_data()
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
void TestPastedNumber::pastedReadoutsReadBack()
{
    QFETCH(QLocale, locale);
    QStringList texts;
    // Results as the readout writes them.
    for (const double value : sampleNumbers(20261213))
        texts << NumberToText(value, locale);
    // The largest double and a negative value whose written text is cut rather than rounded up.
    for (const double value : { std::numeric_limits<double>::max(), -1.797693134862315e308 })
        texts << NumberToText(value, locale);
    // Typed texts with leading zeros, a negative zero and trailing zeros; FormatZero puts in the
    // locale's decimal separator, as the formatZero rows show.
    for (const char *typed : { "0001234", "-1234567", "1234.567", "-0.000", "0.5000", "123.456" })
        texts << FormatZero(QString::fromLatin1(typed), locale);
    for (const QString &text : std::as_const(texts)) {
        // The pasted value is compared with TextToNumber of the same text, not with the original
        // double, because the text already holds only fifteen digits.
        const std::optional<double> pasted = ::readPastedNumber(text, locale);
        // Fails on the first text that is refused or that reads differently; the message shows
        // "nothing" when no value came back.
        if (!pasted || *pasted != TextToNumber(text, locale))
            QFAIL(qPrintable(QStringLiteral("%1 pasted as %2")
                                 .arg(text, pasted ? NumberToText(*pasted, locale) : "nothing")));
    }
}

// Builds a main that runs the tests with no GUI application.
QTEST_GUILESS_MAIN(TestPastedNumber)
#include "tst_pastednumber.moc"
