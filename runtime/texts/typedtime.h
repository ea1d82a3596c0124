#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

// What a person types as a time: a clock time and a numeric date with it (or a date with the
// month's name, and a weekday), in whatever order and with whatever separators people use.

struct TypedTime
{
    QDate date; // invalid for a time of day alone
    QTime time; // midnight for a date alone
};

// Hours and minutes with or without seconds and leading zeros, in 24-hour form or with the
// locale's (or the English) AM/PM mark; a numeric date in the locale's order of day, month and
// year (or year first with a three- or four-digit year), or a date with the month's name, with
// the weekday and the long date's own words allowed; the date before or after the time. A one-
// or two-digit year is 1930-2029; a longer one from 100 on. Nothing where the text holds
// anything else.
std::optional<TypedTime> readTypedTime(const QString &text, const QLocale &locale);
