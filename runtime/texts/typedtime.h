// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

// What a person types as a time: a clock time and a numeric date with it (or a date with the
// month's name, and a weekday), in whatever order and with whatever separators people use.

// The earliest year a date text may bear.
constexpr int MinimumYear = 100;
// A one- or two-digit year is the year of the hundred from this one on that ends in its digits:
// 00-29 are 2000-2029, 30-99 are 1930-1999.
constexpr int FirstTwoDigitYear = 1930;

struct TypedTime
{
    QDate date; // invalid for a time of day alone
    QTime time; // midnight for a date alone
};

// Hours and minutes with or without seconds and leading zeros, in 24-hour form or with the
// locale's (or the English) AM/PM mark; a numeric date in the locale's order of day, month and
// year (or year first with a three- or four-digit year), or a date with the month's name, with
// the weekday and the long date's own words allowed; the date before or after the time. A one-
// or two-digit year is read from FirstTwoDigitYear on, a longer one as written from MinimumYear
// on. Nothing where the text holds anything else.
std::optional<TypedTime> readTypedTime(const QString &text, const QLocale &locale);
