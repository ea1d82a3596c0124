// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <memory>
#include <vector>

// What is done to a locale's date and time patterns before they write or read a time. Qt's
// patterns name the time zone, which a clock in a window has no use for, and some write the year
// in two digits; these rules mend them, and say in which order a pattern puts its fields.

// Drops the time zone ("t") with the brackets, comma or spaces around it: "H:mm:ss (t)" ->
// "H:mm:ss", "HH:mm:ss, t" -> "HH:mm:ss", "t HH:mm:ss" -> "HH:mm:ss".
QString withoutTimeZone(const QString &pattern);

// Drops the seconds ("ss") and the separator leading up to them: "HH:mm:ss" -> "HH:mm".
QString withoutSeconds(const QString &pattern);

// Widens a two-digit year to four digits, so that a written date reads back as the same year
// whatever century it lies in: "dd.MM.yy" -> "dd.MM.yyyy".
QString withFourDigitYear(const QString &pattern);

// The letters of day, month and year ('d', 'M', 'y') in the order their first runs appear, "dMy"
// when one is missing. A weekday name ("ddd", "dddd") is no day.
QString fieldOrder(const QString &pattern);

// The texts a pattern quotes, without their quotes: "de" twice in "d 'de' MMMM 'de' yyyy".
QStringList quotedTexts(const QString &pattern);

// A time pattern read once, so that writing a time with it is a few appends instead of Qt's
// reading of the pattern on every call. It writes exactly what QLocale::toString(time, pattern)
// writes: the numbers, day-period texts and quoted words are taken from Qt when it is prepared.
// A pattern with anything beyond hours, minutes, seconds, the day period and literal text is
// left to Qt's own writer.
class PreparedTimePattern
{
public:
    PreparedTimePattern() = default;
    PreparedTimePattern(const QString &pattern, const QLocale &locale);

    const QString &pattern() const { return m_pattern; }
    QString write(QTime time, const QLocale &locale) const;

private:
    struct Part
    {
        enum Kind {
            Text,
            Hour, // 0 to 23
            ClockHour, // 1 to 12 where the pattern has a day period, else 0 to 23
            Minute,
            Second,
            DayPeriod,
        };
        Kind kind;
        int width; // 1 or 2 digits
        QString text; // the literal text, or the morning's day-period text
        QString afternoon; // the afternoon's day-period text
    };

    QString m_pattern;
    bool m_prepared = false; // false: Qt writes with m_pattern
    bool m_dayPeriod = false;
    std::vector<Part> m_parts;
    // The locale's numbers 0 to 59, as written in one digit or more and in two.
    QStringList m_numbers[2];
};

// A locale's patterns as the time texts use them.
struct LocalePatterns
{
    PreparedTimePattern longTime; // the long time form without its time zone
    PreparedTimePattern shortTime; // hours and minutes without the time zone
    QString date; // the short date with a four-digit year
    QString longDate; // the long date as it stands
};

// The patterns of the locale, prepared at its first use and kept for the next calls (per thread,
// for the last few locales used).
std::shared_ptr<const LocalePatterns> patternsOf(const QLocale &locale);
