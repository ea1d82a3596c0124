// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "time/datetimevalue.h"

#include <QLocale>
#include <QString>

#include <optional>

// Time and date texts in the user's locale. Like the number texts, every function takes the
// locale afresh (QLocale() is the default locale, the user's unless a caller set another).
//
// Texts with a date accept years 100 to 9999; a one- or two-digit year is read as 1930-2029
// (00-29 are 2000-2029, 30-99 are 1930-1999).

// A time of day alone: the locale's long time form without its time-zone part (es_ES "7:05:09",
// en_US "7:05:09 AM", C "07:05:09"). A value with a date: the locale's short date with a
// four-digit year, a space, and that long time ("5/1/2030 7:05:09").
QString TimeToText(DateTimeValue value, const QLocale &locale = QLocale());

// The locale's hours and minutes (es_ES "7:05", en_US "7:05 AM"), without any date.
QString TimeToShortText(DateTimeValue value, const QLocale &locale = QLocale());

// Reads a time and/or a date: every text TimeToText and TimeToShortText write (read by Qt with
// the same patterns), and what a person types (see typedtime.h): hours and minutes with or
// without seconds and leading zeros, in 24-hour form or with an AM/PM mark; a numeric date in the
// locale's order, or a date with the month's name, with the weekday allowed; the date before or
// after the time. A time alone has day count 0; a date alone is that day's midnight. Nothing
// else reads: not the empty text, not an hour beyond 23, a minute or second beyond 59, an
// impossible date, or stray words.
std::optional<DateTimeValue> TextToTime(const QString &text, const QLocale &locale = QLocale());

// Whether TextToTime reads the text.
bool IsTimeText(const QString &text, const QLocale &locale = QLocale());

// The minute of the value's time of day, 0 to 59.
int MinuteOf(DateTimeValue value);
