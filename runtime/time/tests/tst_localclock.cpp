// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "environmentguard.h"
#include "time/localclock.h"
#include "texts/timetexts.h"

#include <QDateTime>
#include <QTest>
#include <QThread>

namespace {

// The fake system: a second that the test moves, and a count of the local-time look-ups.
qint64 fakeSecond = 0;
int lookUps = 0;

qint64 readFakeSecond()
{
    return fakeSecond;
}

// Local time three hours ahead of the system's, so a result shows which second it came from.
DateTimeValue lookUpFakeLocalTime(qint64 systemSecond)
{
    ++lookUps;
    return DateTimeValue::fromSeconds((systemSecond + 3 * 3600) % DateTimeValue::SecondsPerDay);
}

#ifdef Q_OS_UNIX
// Reads the clock inside one system second, the second read before and after it, and returns
// that second: a reading made across the change of second is made again.
qint64 readWithinOneSecond(LocalClock &clock, DateTimeValue &reading)
{
    for (;;) {
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        reading = clock.now();
        if (QDateTime::currentSecsSinceEpoch() == second)
            return second;
    }
}

// Waits until the system's second is no longer second.
void waitForSecondAfter(qint64 second)
{
    while (QDateTime::currentSecsSinceEpoch() == second)
        QThread::msleep(5);
}
#endif

} // namespace

class TestLocalClock : public QObject
{
    Q_OBJECT

private slots:
    void looksUpOncePerSystemSecond_data();
    void looksUpOncePerSystemSecond();
    void followsTheSystemClock();
#ifdef Q_OS_UNIX
    // The zone is changed through TZ, in POSIX's form; Windows users change it in the system's
    // settings, and its C library reads TZ by other rules.
    void followsAChangedTimeZoneWithinASecond();
#endif
};

void TestLocalClock::looksUpOncePerSystemSecond_data()
{
    QTest::addColumn<QList<qint64>>("seconds"); // the system second at each reading, in turn
    QTest::addColumn<int>("expectedLookUps");

    QTest::newRow("ticks-inside-one-second") << QList<qint64> { 100, 100, 100 } << 1;
    QTest::newRow("each-second-once") << QList<qint64> { 100, 100, 101, 101, 102 } << 3;
    // A clock set back must not keep the later time: any other second is looked up again.
    QTest::newRow("clock-set-back") << QList<qint64> { 500, 500, 200, 200 } << 2;
    QTest::newRow("clock-set-back-and-forth") << QList<qint64> { 500, 200, 500 } << 3;
    QTest::newRow("second-zero-first") << QList<qint64> { 0, 0, 1 } << 2;
}

void TestLocalClock::looksUpOncePerSystemSecond()
{
    QFETCH(QList<qint64>, seconds);
    QFETCH(int, expectedLookUps);

    lookUps = 0;
    LocalClock clock(readFakeSecond, lookUpFakeLocalTime);
    for (const qint64 second : seconds) {
        fakeSecond = second;
        QCOMPARE(clock.now().totalSeconds(), second + 3 * 3600);
    }
    QCOMPARE(lookUps, expectedLookUps);
}

void TestLocalClock::followsTheSystemClock()
{
    LocalClock clock;
    for (int reading = 0; reading < 3; ++reading) {
        const DateTimeValue before = TimeOfDayValue(QTime::currentTime());
        const DateTimeValue now = clock.now();
        const DateTimeValue after = TimeOfDayValue(QTime::currentTime());
        // Across midnight the day count of a time of day starts again at zero.
        if (after < before)
            continue;
        QVERIFY2(before <= now && now <= after,
            qPrintable(QStringLiteral("%1 not within %2..%3")
                           .arg(now.totalSeconds())
                           .arg(before.totalSeconds())
                           .arg(after.totalSeconds())));
        QThread::msleep(400);
    }
}

#ifdef Q_OS_UNIX
void TestLocalClock::followsAChangedTimeZoneWithinASecond()
{
    // POSIX zone rules, so no time zone data need be installed: 3 h behind UTC, then 2 h ahead.
    EnvironmentGuard zone("TZ", "ABC3");
    LocalClock clock;
    DateTimeValue west;
    const qint64 westSecond = readWithinOneSecond(clock, west);

    qputenv("TZ", "DEF-2");
    // Within the same second the reading may still be the one already made...
    DateTimeValue again;
    if (readWithinOneSecond(clock, again) == westSecond)
        QCOMPARE(again, west);
    // ...but by the next second the new zone shows: five hours later than the first reading.
    waitForSecondAfter(westSecond);
    DateTimeValue east;
    const qint64 eastSecond = readWithinOneSecond(clock, east);
    const qint64 expected = (west.totalSeconds() + 5 * 3600 + (eastSecond - westSecond))
        % DateTimeValue::SecondsPerDay;
    QCOMPARE(east.totalSeconds(), expected);
}
#endif

QTEST_GUILESS_MAIN(TestLocalClock)
#include "tst_localclock.moc"
