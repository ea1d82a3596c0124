// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "texts/timetexts.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Spanish and American cover a 24-hour clock with day-first dates and a 12-hour clock with
// month-first dates; the C locale adds zero-padded hours.
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale Plain = QLocale::c();

// Builds the expected value: with the default, invalid date it is a time of day alone, otherwise
// the given date at that time.
DateTimeValue at(int hour, int minute, int second, QDate date = QDate())
{
    const QTime time(hour, minute, second);
    return date.isValid() ? DateTimeValueOf(date, time) : TimeOfDayValue(time);
}

} // namespace

// Each slot named with a _data twin runs once per row that the twin adds, and QFETCH reads that
// row's columns.
class TestTimeTexts : public QObject
{
    Q_OBJECT

private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void valuesCompareAcrossDayZero();
};

// Each row gives the long text, the short text and the minute expected for one value in one
// locale.
void TestTimeTexts::writing_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<DateTimeValue>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<int>("minute");

    QTest::newRow("es-morning") << Spanish << at(7, 5, 9) << "7:05:09"
                                << "7:05" << 5;
    QTest::newRow("es-evening") << Spanish << at(19, 45, 0) << "19:45:00"
                                << "19:45" << 45;
    // The 24-hour clock writes midnight as hour 0.
    QTest::newRow("es-midnight") << Spanish << at(0, 0, 0) << "0:00:00"
                                 << "0:00" << 0;
    QTest::newRow("en-morning") << American << at(7, 5, 9) << "7:05:09 AM"
                                << "7:05 AM" << 5;
    QTest::newRow("en-evening") << American << at(19, 45, 0) << "7:45:00 PM"
                                << "7:45 PM" << 45;
    // A 12-hour clock has no hour 0, so midnight is written as 12 with the AM mark.
    QTest::newRow("en-midnight") << American << at(0, 0, 0) << "12:00:00 AM"
                                 << "12:00 AM" << 0;
    // The C locale's short form carries seconds; the short text keeps hours and minutes only.
    QTest::newRow("c-morning") << Plain << at(7, 5, 9) << "07:05:09"
                               << "07:05" << 5;
    // A date is written with a four-digit year, before the time.
    QTest::newRow("es-with-date") << Spanish << at(7, 30, 0, QDate(2030, 1, 5))
                                  << "5/1/2030 7:30:00"
                                  << "7:30" << 30;
    // The same date is written month first here and day first in the Spanish row.
    QTest::newRow("en-with-date") << American << at(19, 30, 0, QDate(2030, 1, 5))
                                  << "1/5/2030 7:30:00 PM"
                                  << "7:30 PM" << 30;
    // A date before day zero still carries its date part.
    QTest::newRow("es-before-day-zero")
        << Spanish << at(7, 59, 0, QDate(1800, 3, 1)) << "1/3/1800 7:59:00"
        << "7:59" << 59;
    // A value on day zero has day count 0, and TimeToText writes only the time for that count, so
    // it reads the same as a time of day alone.
    QTest::newRow("es-day-zero-is-time-alone") << Spanish << at(7, 1, 0, DayZero()) << "7:01:00"
                                               << "7:01" << 1;
    // The locale's own words stay, quoted in its pattern or not; the time zone goes, before the
    // time too; a two-digit year in the short date is widened.
    QTest::newRow("fr-ca-quoted-words")
        << QLocale(QStringLiteral("fr_CA")) << at(19, 45, 0) << "19 h 45 min 00 s"
        << "19 h 45" << 45;
    // The long text keeps the locale's words, while the short form here uses a plain colon.
    QTest::newRow("ja-unquoted-words")
        << QLocale(QStringLiteral("ja_JP")) << at(19, 45, 0) << "19時45分00秒"
        << "19:45" << 45;
    QTest::newRow("zh-zone-first")
        << QLocale(QStringLiteral("zh_CN")) << at(19, 45, 0) << "19:45:00"
        << "19:45" << 45;
    // The mark stands before the hour in this locale and stays in both texts.
    QTest::newRow("zh-hk-zone-in-brackets")
        << QLocale(QStringLiteral("zh_HK")) << at(19, 5, 9) << "下午7:05:09"
        << "下午7:05" << 5;
    QTest::newRow("be-zone-after-comma")
        << QLocale(QStringLiteral("be_BY")) << at(19, 5, 9) << "19:05:09"
        << "19:05" << 5;
    QTest::newRow("sq-zone-after-mark-and-comma")
        << QLocale(QStringLiteral("sq_AL")) << at(19, 5, 9) << "7:05:09 E PASDITES"
        << "7:05 E PASDITES" << 5;
    // The locale's short date has a two-digit year, written here as 2030.
    QTest::newRow("de-two-digit-year-widened")
        << QLocale(QStringLiteral("de_DE")) << at(19, 45, 0, QDate(2030, 1, 5))
        << "05.01.2030 19:45:00"
        << "19:45" << 45;
}

void TestTimeTexts::writing()
{
    QFETCH(QLocale, locale);
    QFETCH(DateTimeValue, value);
    QFETCH(QString, text);
    QFETCH(QString, shortText);
    QFETCH(int, minute);

    QCOMPARE(TimeToText(value, locale), text);
    QCOMPARE(TimeToShortText(value, locale), shortText);
    // MinuteOf divides the second of the day: 19:45:00 is 71100 seconds, 71100 / 60 = 1185
    // minutes, and 1185 % 60 = 45.
    QCOMPARE(MinuteOf(value), minute);
}

// Each row says whether the text reads in that locale and, if it does, the value it gives.
void TestTimeTexts::reading_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<DateTimeValue>("value");

    // Rows that must not read pass a default value, which reading() never compares.
    const DateTimeValue none;
    // Hours and minutes, with or without seconds and leading zeros.
    QTest::newRow("es-h-mm") << Spanish << "7:30" << true << at(7, 30, 0);
    QTest::newRow("es-hh-mm") << Spanish << "07:30" << true << at(7, 30, 0);
    QTest::newRow("es-h-mm-ss") << Spanish << "7:30:15" << true << at(7, 30, 15);
    QTest::newRow("es-24-hour") << Spanish << "19:45" << true << at(19, 45, 0);
    QTest::newRow("es-single-digit-minute") << Spanish << "7:5" << true << at(7, 5, 0);
    // Spaces around the text are simplified away before reading.
    QTest::newRow("es-spaces-around") << Spanish << "  7:30  " << true << at(7, 30, 0);
    QTest::newRow("es-last-second") << Spanish << "23:59:59" << true << at(23, 59, 59);
    // AM/PM marks: the locale's own and the English ones.
    QTest::newRow("en-pm") << American << "7:30 PM" << true << at(19, 30, 0);
    QTest::newRow("en-pm-lower-no-space") << American << "7:30pm" << true << at(19, 30, 0);
    QTest::newRow("en-am-long") << American << "7:05:09 AM" << true << at(7, 5, 9);
    // With a mark the hour becomes hour % 12 plus 12 for PM: 12 AM gives 12 % 12 = 0.
    QTest::newRow("en-12-am-is-midnight") << American << "12:15 AM" << true << at(0, 15, 0);
    // 12 PM gives 12 % 12 + 12 = 12.
    QTest::newRow("en-12-pm-is-noon") << American << "12:15 PM" << true << at(12, 15, 0);
    // An hour without minutes reads only with a mark beside it.
    QTest::newRow("en-hour-with-mark") << American << "7 PM" << true << at(19, 0, 0);
    QTest::newRow("en-24-hour") << American << "19:45" << true << at(19, 45, 0);
    // The locale's own mark contains a space and is matched as a whole.
    QTest::newRow("es-own-pm-mark") << Spanish << "7:30 p. m." << true << at(19, 30, 0);
    QTest::newRow("c-padded") << Plain << "07:05:09" << true << at(7, 5, 9);
    // Dates, alone or with a time, in the locale's order.
    QTest::newRow("es-date-time") << Spanish << "5/1/2030 7:30" << true
                                  << at(7, 30, 0, QDate(2030, 1, 5));
    // The date may follow the time, as long as a space or comma sets the two apart.
    QTest::newRow("es-time-date") << Spanish << "7:30 5/1/2030" << true
                                  << at(7, 30, 0, QDate(2030, 1, 5));
    // A date alone reads as that day's midnight.
    QTest::newRow("es-date-alone")
        << Spanish << "5/1/2030" << true << at(0, 0, 0, QDate(2030, 1, 5));
    // Two-digit years count from 1930: 30 gives 1930 + (30 - 30 + 100) % 100 = 1930.
    QTest::newRow("es-two-digit-year")
        << Spanish << "5/1/30" << true << at(0, 0, 0, QDate(1930, 1, 5));
    // 29 gives 1930 + (29 - 30 + 100) % 100 = 1930 + 99 = 2029.
    QTest::newRow("es-two-digit-year-2000s")
        << Spanish << "5/1/29" << true << at(0, 0, 0, QDate(2029, 1, 5));
    QTest::newRow("en-date-time") << American << "1/5/2030 7:30 PM" << true
                                  << at(19, 30, 0, QDate(2030, 1, 5));
    // A first number of four digits makes the order year, month, day, whatever the locale's order
    // is.
    QTest::newRow("es-year-first")
        << Spanish << "2030-01-05 07:30" << true << at(7, 30, 0, QDate(2030, 1, 5));
    // The weekday and the long date's quoted word "de" are allowed as words; anything else fails.
    QTest::newRow("es-long-date") << Spanish << "sábado, 5 de enero de 2030" << true
                                  << at(0, 0, 0, QDate(2030, 1, 5));
    QTest::newRow("es-month-name-time")
        << Spanish << "5 de enero de 2030 7:30" << true << at(7, 30, 0, QDate(2030, 1, 5));
    QTest::newRow("en-long-date") << American << "Saturday, January 5, 2030" << true
                                  << at(0, 0, 0, QDate(2030, 1, 5));
    QTest::newRow("c-short-date") << Plain << "5 Jan 2030 07:30:00" << true
                                  << at(7, 30, 0, QDate(2030, 1, 5));
    QTest::newRow("es-before-day-zero")
        << Spanish << "1/1/1800 7:00" << true << at(7, 0, 0, QDate(1800, 1, 1));
    // A month's name, long or short, with day and year; a year of three or four digits is the
    // year wherever it stands.
    QTest::newRow("es-short-month-name")
        << Spanish << "5 dic. 2030" << true << at(0, 0, 0, QDate(2030, 12, 5));
    // With a named month, a long year in first place gives the order year, day.
    QTest::newRow("es-month-name-year-first")
        << Spanish << "2030 enero 5" << true << at(0, 0, 0, QDate(2030, 1, 5));
    QTest::newRow("es-month-name-two-digit-year")
        << Spanish << "5 enero 30" << true << at(0, 0, 0, QDate(1930, 1, 5));
    // A long year in second place gives the order day, year.
    QTest::newRow("en-short-month-name-time")
        << American << "Jan 5, 2030 7:30 PM" << true << at(19, 30, 0, QDate(2030, 1, 5));
    // A long date that names the weekday first and has the year before the day.
    QTest::newRow("lv-year-before-day")
        << QLocale(QStringLiteral("lv_LV")) << "30. gada 5. janvāris" << true
        << at(0, 0, 0, QDate(1930, 1, 5));
    // The clock is taken out first, and the remaining tokens read as a date.
    QTest::newRow("en-time-before-date")
        << American << "7:30 PM 1/5/30" << true << at(19, 30, 0, QDate(1930, 1, 5));
    // Not times.
    QTest::newRow("empty") << Spanish << "" << false << none;
    QTest::newRow("blank") << Spanish << "   " << false << none;
    QTest::newRow("word") << Spanish << "hola" << false << none;
    QTest::newRow("hour-25") << Spanish << "25:00" << false << none;
    QTest::newRow("hour-24") << Spanish << "24:00" << false << none;
    QTest::newRow("minute-61") << Spanish << "7:61" << false << none;
    QTest::newRow("second-60") << Spanish << "7:30:60" << false << none;
    // With neither colon nor mark there is no clock, and one number is too few for a date.
    QTest::newRow("bare-number") << Spanish << "7" << false << none;
    // A colon after the seconds touches the clock without a space or comma, so the text does not
    // read.
    QTest::newRow("four-fields") << Spanish << "7:30:15:10" << false << none;
    QTest::newRow("trailing-colon") << Spanish << "7:30:" << false << none;
    // Each clock field may have at most two digits.
    QTest::newRow("three-digit-hour") << Spanish << "007:30" << false << none;
    // A mark allows only hours 1 to 12.
    QTest::newRow("pm-on-24-hour") << American << "19:30 PM" << false << none;
    // Finding a second mark makes the reading fail.
    QTest::newRow("two-marks") << American << "7:30 AM PM" << false << none;
    QTest::newRow("stray-word") << Spanish << "7:30 mañana" << false << none;
    QTest::newRow("impossible-date") << Spanish << "31/2/2030" << false << none;
    QTest::newRow("day-month-only") << Spanish << "5/1" << false << none;
    // A run of more than four digits stops the tokenizer.
    QTest::newRow("year-beyond-range") << Spanish << "5/1/10000" << false << none;
    // A slash directly before the hour does not set the clock apart from the date.
    QTest::newRow("time-glued-to-date") << Spanish << "5/1/2030/7:30" << false << none;
    // Without a colon, "7,30" is two bare numbers, which is too few for a date.
    QTest::newRow("decimal-comma") << Spanish << "7,30" << false << none;
    // The tokens left beside the first clock may not hold another colon.
    QTest::newRow("two-clocks") << Spanish << "7:30 8:30" << false << none;
    QTest::newRow("hour-13-with-mark") << American << "13 PM" << false << none;
    // An hour given with only a mark must stand alone in the text.
    QTest::newRow("hour-with-mark-beside-date") << American << "7 PM 1/5/2030" << false << none;
    QTest::newRow("two-month-names") << Spanish << "5 enero febrero 2030" << false << none;
    // With a named month exactly two numbers, day and year, are expected.
    QTest::newRow("month-name-and-three-numbers") << Spanish << "5 enero 2030 7" << false << none;
    QTest::newRow("month-name-without-day") << Spanish << "diciembre 2030" << false << none;
    // Any word except a separator makes the rest count as a date, and a weekday alone has no
    // numbers to read.
    QTest::newRow("weekday-without-date") << Spanish << "lunes 7:30" << false << none;
}

// Values are compared by their total seconds, so a time of day alone matches a value built by at()
// without a date.
void TestTimeTexts::reading()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(DateTimeValue, value);

    // IsTimeText is only TextToTime's success, so both have to agree on every row.
    QCOMPARE(IsTimeText(text, locale), reads);
    const std::optional<DateTimeValue> read = TextToTime(text, locale);
    QCOMPARE(read.has_value(), reads);
    if (reads)
        QCOMPARE(read->totalSeconds(), value.totalSeconds());
}

// A spread of locales with differing date orders, marks and clock forms.
void TestTimeTexts::readsBackWhatItWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const char *name : { "es_ES", "en_US", "C", "de_DE", "fr_FR", "fr_CA", "ja_JP", "ko_KR",
             "zh_CN", "ar_EG", "fa_IR", "hi_IN", "pt_BR", "ru_RU", "fi_FI" })
        QTest::newRow(name) << QLocale(QString::fromLatin1(name));
}

// Whatever TimeToText and TimeToShortText write, TextToTime reads back: the whole value from the
// long text, hours and minutes from the short one. Random values, fixed seed.
void TestTimeTexts::readsBackWhatItWrites()
{
    QFETCH(QLocale, locale);
    // A fixed seed keeps each run's values the same, so a failure can be repeated.
    QRandomGenerator random(20240605);
    // Day counts from day zero; year 100 lies before day zero, so firstDay is negative and the
    // values also cover dates before it.
    const qint64 firstDay = DayZero().daysTo(QDate(100, 1, 1));
    const qint64 lastDay = DayZero().daysTo(QDate(9999, 12, 31));
    for (int i = 0; i < 400; ++i) {
        // A second within the day, 0 up to SecondsPerDay minus one.
        const int second = random.bounded(int(DateTimeValue::SecondsPerDay));
        // Half times of day alone, half with a date anywhere in the years that can be typed.
        const qint64 day
            = i % 2 ? 0 : firstDay + qint64(random.bounded(double(lastDay - firstDay + 1)));
        // Odd i gives day 0, a time of day alone; even i gives a day somewhere in the range,
        // shifted by the random second.
        const DateTimeValue value
            = DateTimeValue::fromSeconds(day * DateTimeValue::SecondsPerDay + second);

        const QString text = TimeToText(value, locale);
        const std::optional<DateTimeValue> read = TextToTime(text, locale);
        // On failure the message shows the text that did not read.
        QVERIFY2(read.has_value(), qPrintable(text));
        QVERIFY2(
            *read == value, qPrintable(text + QStringLiteral(" -> ") + TimeToText(*read, locale)));

        const QString shortText = TimeToShortText(value, locale);
        const std::optional<DateTimeValue> shortRead = TextToTime(shortText, locale);
        QVERIFY2(shortRead.has_value(), qPrintable(shortText));
        // The short text drops the date and the seconds: 12:34:56 is 45296 seconds, and 45296 / 60
        // * 60 = 45240, that is 12:34:00 on day 0.
        QCOMPARE(shortRead->totalSeconds(), qint64(second / 60 * 60));
        QCOMPARE(MinuteOf(*shortRead), MinuteOf(value));
    }
}

// A date after day zero lies after every time of day, one before day zero before every one.
void TestTimeTexts::valuesCompareAcrossDayZero()
{
    // Day 0 values span the first and last second of the day they are compared against.
    const DateTimeValue lastSecond = at(23, 59, 59);
    const DateTimeValue firstSecond = at(0, 0, 0);
    // Spanish reads these dates day first; they lie on either side of day zero.
    const std::optional<DateTimeValue> after = TextToTime(QStringLiteral("1/1/1900 0:00"), Spanish);
    const std::optional<DateTimeValue> before
        = TextToTime(QStringLiteral("29/12/1899 23:59"), Spanish);
    QVERIFY(after && before);
    // A value with a positive day count compares after every time of day.
    QVERIFY(*after > lastSecond);
    QVERIFY(*before < firstSecond);
    // A value before day zero keeps its second of day: 23 * 3600 + 59 * 60 = 85140.
    QCOMPARE(before->secondOfDay(), 23 * 3600 + 59 * 60);
    QCOMPARE(MinuteOf(*before), 59);
    // DateOf gives back the date that was typed, even before day zero.
    QCOMPARE(DateOf(*before), QDate(1899, 12, 29));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTimeTexts)
#include "tst_timetexts.moc"
