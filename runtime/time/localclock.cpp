// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "localclock.h"

#include <QDateTime>

namespace {

qint64 systemSecond()
{
    return QDateTime::currentSecsSinceEpoch();
}

DateTimeValue localTimeOfDay(qint64 systemSecond)
{
    return TimeOfDayValue(QDateTime::fromSecsSinceEpoch(systemSecond).time());
}

} // namespace

LocalClock::LocalClock(SystemSecondReader readSystemSecond, LocalTimeReader readLocalTime)
    : m_readSystemSecond(readSystemSecond ? readSystemSecond : systemSecond)
    , m_readLocalTime(readLocalTime ? readLocalTime : localTimeOfDay)
{
}

DateTimeValue LocalClock::now()
{
    // The local time is made from the very second that was read, so the two always agree.
    const qint64 second = m_readSystemSecond();
    if (m_systemSecond != second) {
        m_localTime = m_readLocalTime(second);
        m_systemSecond = second;
    }
    return m_localTime;
}
