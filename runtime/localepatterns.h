#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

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

// A locale's patterns as the time texts use them, prepared once per locale.
struct LocalePatterns
{
    QString longTime; // the long time form without its time zone
    QString shortTime; // hours and minutes without the time zone
    QString date; // the short date with a four-digit year
    QString longDate; // the long date as it stands
};

// The patterns of the locale, prepared at its first use and kept for the next calls (per thread,
// for the last few locales used).
LocalePatterns patternsOf(const QLocale &locale);
