// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QDate>
#include <QTime>
#include <QtGlobal>

// A point in time counted from a fixed day zero, the time of day being the fraction of a day.
// It is held as whole seconds so that equal times compare equal. A time of day alone has day
// count 0, so it lies before every value that carries a later date and after every value
// whose date lies before day zero.
class DateTimeValue
{
public:
    static constexpr qint64 SecondsPerDay = 86400;

    constexpr DateTimeValue() = default;
    static constexpr DateTimeValue fromSeconds(qint64 seconds) { return DateTimeValue(seconds); }
    static constexpr DateTimeValue fromTimeOfDay(int hour, int minute, int second)
    {
        return DateTimeValue(hour * 3600 + minute * 60 + second);
    }

    constexpr qint64 totalSeconds() const { return m_seconds; }
    // Whole days from day zero, rounded down, so that a value before day zero has a negative day.
    constexpr qint64 days() const
    {
        return m_seconds >= 0 ? m_seconds / SecondsPerDay
                              : -((-m_seconds + SecondsPerDay - 1) / SecondsPerDay);
    }
    constexpr int secondOfDay() const { return int(m_seconds - days() * SecondsPerDay); }

    friend constexpr bool operator==(DateTimeValue a, DateTimeValue b)
    {
        return a.m_seconds == b.m_seconds;
    }
    friend constexpr bool operator!=(DateTimeValue a, DateTimeValue b)
    {
        return a.m_seconds != b.m_seconds;
    }
    friend constexpr bool operator<(DateTimeValue a, DateTimeValue b)
    {
        return a.m_seconds < b.m_seconds;
    }
    friend constexpr bool operator<=(DateTimeValue a, DateTimeValue b)
    {
        return a.m_seconds <= b.m_seconds;
    }
    friend constexpr bool operator>(DateTimeValue a, DateTimeValue b)
    {
        return a.m_seconds > b.m_seconds;
    }
    friend constexpr bool operator>=(DateTimeValue a, DateTimeValue b)
    {
        return a.m_seconds >= b.m_seconds;
    }

private:
    constexpr explicit DateTimeValue(qint64 seconds)
        : m_seconds(seconds)
    {
    }
    qint64 m_seconds = 0;
};

// Day zero is 30 December 1899, so dates of the twentieth century onwards have positive day
// counts.
QDate DayZero();
// A time of day alone (day count 0), whole seconds.
DateTimeValue TimeOfDayValue(QTime time);
// A date with a time of day; an invalid time counts as midnight.
DateTimeValue DateTimeValueOf(QDate date, QTime time = QTime(0, 0));
// The date part of a value (DayZero() for a time of day alone) and its time of day.
QDate DateOf(DateTimeValue value);
QTime TimeOfDayOf(DateTimeValue value);
