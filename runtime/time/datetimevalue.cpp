// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "datetimevalue.h"

#include <algorithm>

namespace {

// Beyond this many days from day zero QDate arithmetic is no longer meaningful for the texts.
constexpr qint64 MaxDays = 4'000'000;

} // namespace

QDate DayZero()
{
    return QDate(1899, 12, 30);
}

DateTimeValue TimeOfDayValue(QTime time)
{
    if (!time.isValid())
        return DateTimeValue();
    return DateTimeValue::fromTimeOfDay(time.hour(), time.minute(), time.second());
}

DateTimeValue DateTimeValueOf(QDate date, QTime time)
{
    const qint64 days = DayZero().daysTo(date);
    return DateTimeValue::fromSeconds(
        days * DateTimeValue::SecondsPerDay + TimeOfDayValue(time).totalSeconds());
}

QDate DateOf(DateTimeValue value)
{
    const qint64 days = std::clamp(value.days(), -MaxDays, MaxDays);
    return DayZero().addDays(days);
}

QTime TimeOfDayOf(DateTimeValue value)
{
    const int seconds = value.secondOfDay();
    return QTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}
