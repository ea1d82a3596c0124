#include "localclock.h"

#include <QDateTime>
#include <QTime>

namespace {

qint64 systemSecond()
{
    return QDateTime::currentSecsSinceEpoch();
}

DateTimeValue localTimeOfDay(qint64 systemSecond)
{
    const QTime time = QDateTime::fromSecsSinceEpoch(systemSecond).time();
    return DateTimeValue::fromTimeOfDay(time.hour(), time.minute(), time.second());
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
    if (!m_haveReading || second != m_systemSecond) {
        m_localTime = m_readLocalTime(second);
        m_systemSecond = second;
        m_haveReading = true;
    }
    return m_localTime;
}
