// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "texts/localepatterns.h"

#include <QTest>

// Runs under QTest. Each slot ending in _data fills a table of rows, and the slot of the same name
// then runs once per row, reading the columns by name with QFETCH.
class TestLocalePatterns : public QObject
{
    Q_OBJECT

private slots:
    // One table drives five different functions of localepatterns.h; the rule column says which
    // function a row checks.
    void rules_data();
    void rules();
    void patternsOfLocale_data();
    void patternsOfLocale();
    // Compares PreparedTimePattern::write with QLocale::toString on the same pattern, so Qt's own
    // output is the expected value rather than a written-out string.
    void preparedWritesAsQtDoes_data();
    void preparedWritesAsQtDoes();
};

// For the quoted rule, expected holds the quoted texts joined by "|", so an empty expected means
// that no quoted text was found.
void TestLocalePatterns::rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // The time zone goes with what only stands there for it; the rest stays as written.
    QTest::newRow("zone-in-brackets") << "zone"
                                      << "H:mm:ss (t)"
                                      << "H:mm:ss";
    // Square brackets around the zone go with it, as round brackets do in the row before.
    QTest::newRow("zone-in-square-brackets") << "zone"
                                             << "APh:mm:ss [t]"
                                             << "APh:mm:ss";
    // The comma that leads into the zone is removed too, so "HH:mm:ss, t" leaves no trailing ", ".
    QTest::newRow("zone-after-comma") << "zone"
                                      << "HH:mm:ss, t"
                                      << "HH:mm:ss";
    // The day period "AP" stays, and only the space and "t" after it go.
    QTest::newRow("zone-after-day-period") << "zone"
                                           << "h:mm:ss AP t"
                                           << "h:mm:ss AP";
    QTest::newRow("zone-after-day-period-and-comma") << "zone"
                                                     << "h:mm:ss AP, t"
                                                     << "h:mm:ss AP";
    // With the zone in front, the space after it goes as well, so the result starts with the hour.
    QTest::newRow("zone-first") << "zone"
                                << "t HH:mm:ss"
                                << "HH:mm:ss";
    QTest::newRow("zone-after-quoted-words") << "zone"
                                             << "HH 'h' mm 'min' ss 's' t"
                                             << "HH 'h' mm 'min' ss 's'";
    QTest::newRow("zone-after-unquoted-words") << "zone"
                                               << "H時mm分ss秒 t"
                                               << "H時mm分ss秒";
    // A "t" inside quotes is literal text and not the zone field, so the pattern comes back
    // unchanged.
    QTest::newRow("zone-quoted-letter-is-text") << "zone"
                                                << "HH:mm 't'"
                                                << "HH:mm 't'";
    QTest::newRow("zone-none") << "zone"
                               << "HH:mm:ss"
                               << "HH:mm:ss";

    // The seconds go with the separator before them, and a word after them stays.
    QTest::newRow("seconds-with-colon") << "seconds"
                                        << "HH:mm:ss"
                                        << "HH:mm";
    // Only ":ss" goes, and the space before "AP" stays: "h:mm:ss AP" becomes "h:mm AP".
    QTest::newRow("seconds-before-day-period") << "seconds"
                                               << "h:mm:ss AP"
                                               << "h:mm AP";
    QTest::newRow("seconds-after-day-period") << "seconds"
                                              << "APh:mm:ss"
                                              << "APh:mm";
    // Only " ss" goes; the quoted 's' after it is the word that stays, which leaves "HH 'h' mm
    // 'min' 's'".
    QTest::newRow("seconds-with-quoted-unit") << "seconds"
                                              << "HH 'h' mm 'min' ss 's'"
                                              << "HH 'h' mm 'min' 's'";
    QTest::newRow("seconds-none") << "seconds"
                                  << "H:mm"
                                  << "H:mm";

    // Two-digit years are widened; four-digit years and quoted letters stay.
    QTest::newRow("year-two-digits") << "year"
                                     << "dd.MM.yy"
                                     << "dd.MM.yyyy";
    // A two-digit year at the start is widened in place: "yy. M. d." becomes "yyyy. M. d.".
    QTest::newRow("year-two-digits-first") << "year"
                                           << "yy. M. d."
                                           << "yyyy. M. d.";
    QTest::newRow("year-four-digits") << "year"
                                      << "d/M/yyyy"
                                      << "d/M/yyyy";
    // Only the unquoted "yy" is widened; the quoted 'yy' is text and stays as two letters.
    QTest::newRow("year-quoted-letters") << "year"
                                         << "d.MM.yy 'yy'"
                                         << "d.MM.yyyy 'yy'";

    // The order of day, month and year; a weekday is no day.
    QTest::newRow("order-day-first") << "order"
                                     << "d/M/yy"
                                     << "dMy";
    QTest::newRow("order-month-first") << "order"
                                       << "M/d/yy"
                                       << "Mdy";
    QTest::newRow("order-year-first") << "order"
                                      << "yyyy/MM/dd"
                                      << "yMd";
    // "dddd" is the weekday, so the day field found is the "d" after the year: year, day, month
    // gives "ydM".
    QTest::newRow("order-weekday-first-not-day") << "order"
                                                 << "dddd, yyyy. 'gada' d. MMMM"
                                                 << "ydM";
    // A weekday after the day, as in "d日dddd", does not move the day; the result is "yMd".
    QTest::newRow("order-weekday-last") << "order"
                                        << "yyyy年M月d日dddd"
                                        << "yMd";
    // There is no day in "MMMM yyyy", yet the result still names all three fields as "dMy", with
    // month before year as in the pattern.
    QTest::newRow("order-missing-field") << "order"
                                         << "MMMM yyyy"
                                         << "dMy";

    // The words a long date quotes.
    QTest::newRow("quoted-words") << "quoted"
                                  << "dddd, d 'de' MMMM 'de' yyyy"
                                  << "de|de";
    // The dot after the closing quote is not part of the quoted text, so only "г" is returned.
    QTest::newRow("quoted-with-dot-after") << "quoted"
                                           << "dddd, d MMMM yyyy 'г'."
                                           << "г";
    // With no quotes the list is empty, and joining it gives "".
    QTest::newRow("quoted-none") << "quoted"
                                 << "yyyy年M月d日dddd"
                                 << "";
}

// Picks the function named by the rule column. An unknown rule fails the row, so a typo in the
// table cannot pass by comparing an empty result.
void TestLocalePatterns::rules()
{
    QFETCH(QString, rule);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QString result;
    // Compares the QString with a UTF-16 literal directly, with no QString built for the literal.
    if (rule == u"zone")
        result = withoutTimeZone(pattern);
    else if (rule == u"seconds")
        result = withoutSeconds(pattern);
    else if (rule == u"year")
        result = withFourDigitYear(pattern);
    else if (rule == u"order")
        result = fieldOrder(pattern);
    else if (rule == u"quoted")
        result = quotedTexts(pattern).join(u'|');
    else
        QFAIL("unknown rule");
    // Each branch leaves a QString, so one comparison serves all five rules.
    QCOMPARE(result, expected);
}

// The table fixes the long time, short time and date patterns for three locales. The long date has
// no column: it is checked against QLocale's own LongFormat.
void TestLocalePatterns::patternsOfLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("shortTime");
    QTest::addColumn<QString>("date");

    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "H:mm:ss"
                           << "H:mm"
                           << "d/M/yyyy";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "h:mm:ss AP"
                           << "h:mm AP"
                           << "M/d/yyyy";
    // The C locale gets a 24-hour clock with two-digit hours, "HH:mm:ss", and a date with an
    // abbreviated month name.
    QTest::newRow("C") << QLocale::c() << "HH:mm:ss"
                       << "HH:mm"
                       << "d MMM yyyy";
}

// A locale's patterns come out the same on the first call and on later ones, also after other
// locales were used in between.
void TestLocalePatterns::patternsOfLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, longTime);
    QFETCH(QString, shortTime);
    QFETCH(QString, date);
    // The inner loop at the end of the first round asks for every locale Qt knows, so the second
    // round reads this locale's patterns again after all of those calls.
    for (int round = 0; round < 2; ++round) {
        // longTime and shortTime are prepared patterns compared through pattern(), while date and
        // longDate are plain strings.
        const std::shared_ptr<const LocalePatterns> patterns = patternsOf(locale);
        QCOMPARE(patterns->longTime.pattern(), longTime);
        QCOMPARE(patterns->shortTime.pattern(), shortTime);
        QCOMPARE(patterns->date, date);
        QCOMPARE(patterns->longDate, locale.dateFormat(QLocale::LongFormat));
        // Each result is discarded; the loop only makes patternsOf run for every locale before the
        // next round.
        for (const QLocale &other : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            patternsOf(other);
    }
}

// A row with an empty pattern stands for every locale's own long and short time patterns; its
// locale column is then ignored.
void TestLocalePatterns::preparedWritesAsQtDoes_data()
{
    QTest::addColumn<QString>("pattern"); // empty: every locale's own time patterns
    QTest::addColumn<QLocale>("locale");

    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    // The C locale in this row is never read, because the empty pattern sends the test through
    // every locale.
    QTest::newRow("every-locale") << QString() << QLocale::c();
    // Twelve-hour clocks: the day period in any case and place turns "h" to 1-12, never "H".
    QTest::newRow("day-period-upper") << "hh:mm:ss AP" << american;
    QTest::newRow("day-period-lower-first") << "ap h:mm" << american;
    QTest::newRow("day-period-mixed-case") << "h:mm Ap" << american;
    QTest::newRow("day-period-single-letter") << "h:mm a" << american;
    // "H" next to a day period is still 0 to 23; Qt writes that, and the prepared pattern must
    // write it too.
    QTest::newRow("day-period-with-24-hour") << "H:mm AP" << american;
    QTest::newRow("no-day-period") << "h:m:s" << american;
    // The locale's own digits.
    QTest::newRow("native-digits") << "hh:mm:ss AP" << egyptian;
    // Quoted text, also a quote inside it, and letters Qt writes as they stand.
    QTest::newRow("quoted-words") << "HH 'h' mm 'min'" << QLocale(QLocale::French, QLocale::Canada);
    // Inside quotes, two single quotes stand for one quote character, so Qt writes "o'clock".
    QTest::newRow("quoted-quote") << "h 'o''clock' AP" << american;
    // "x" and "B" are no field letters Qt knows, so Qt writes them as they stand, outside quotes
    // as well.
    QTest::newRow("unknown-letters") << "HH:mm 'x' Bx" << american;
    // Runs of three "h" or "m" are longer than any field, which checks how the extra letter is
    // split.
    QTest::newRow("long-runs") << "hhh:mmm" << american;
}

// A prepared pattern writes every hour as Qt writes it with the pattern itself.
void TestLocalePatterns::preparedWritesAsQtDoes()
{
    QFETCH(QString, pattern);
    QFETCH(QLocale, locale);
    // Holds pairs of locale and pattern: two per locale when the pattern is empty, or just the
    // row's own pair.
    QList<std::pair<QLocale, QString>> cases;
    if (pattern.isEmpty()) {
        for (const QLocale &each : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const std::shared_ptr<const LocalePatterns> patterns = patternsOf(each);
            cases << std::pair(each, patterns->longTime.pattern())
                  << std::pair(each, patterns->shortTime.pattern());
        }
    } else {
        cases << std::pair(locale, pattern);
    }
    // std::as_const keeps the range-for from detaching the QList.
    for (const auto &[each, eachPattern] : std::as_const(cases)) {
        // Each pattern is prepared once and then written 72 times: 24 hours with three times each.
        const PreparedTimePattern prepared(eachPattern, each);
        for (int hour = 0; hour < 24; ++hour) {
            // Minute 5 and second 9 are single digits, so patterns with "m" or "s" and patterns
            // with "mm" or "ss" write them differently; 0:00 and 59:59 are the ends of each hour.
            for (const QTime time : { QTime(hour, 0, 0), QTime(hour, 5, 9), QTime(hour, 59, 59) }) {
                const QString expected = each.toString(time, eachPattern);
                // QFAIL rather than QCOMPARE, so that the message names the pattern and the
                // locale. write is called again only to build the message, and the first mismatch
                // ends the test.
                if (prepared.write(time, each) != expected)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 in %2: %3 instead of %4")
                            .arg(eachPattern, each.name(), prepared.write(time, each), expected)));
            }
        }
    }
}

// Builds a main that runs the tests with no GUI application.
QTEST_GUILESS_MAIN(TestLocalePatterns)
#include "tst_localepatterns.moc"
