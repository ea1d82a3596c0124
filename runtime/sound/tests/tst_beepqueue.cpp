// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "sound/beepqueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A player that answers as the sound system would: at once, late, or never (a hung server).
class ScriptedPlayer : public BeepQueue::Player
{
public:
    enum Behaviour {
        Sounds,
        Fails,
        Silent,
        FailsAfterSounding,
        FailsAfterItsSlot,
    };

    void play(quint64 beep) override
    {
        played << queue->slotStartedAt();
        switch (behaviour) {
        case Sounds:
            queue->answer(beep, BeepQueue::Outcome::Sounding);
            break;
        case Fails:
            queue->answer(beep, BeepQueue::Outcome::Failed);
            break;
        case Silent:
            break;
        case FailsAfterSounding:
            queue->answer(beep, BeepQueue::Outcome::Sounding);
            failLater(beep, 20);
            break;
        case FailsAfterItsSlot:
            failLater(beep, slot + 50);
            break;
        }
    }

    void failLater(quint64 beep, int after)
    {
        ++answersToCome;
        QTimer::singleShot(after, queue, [this, beep] {
            --answersToCome;
            queue->answer(beep, BeepQueue::Outcome::Failed);
        });
    }

    Behaviour behaviour = Sounds;
    int slot = 0;
    BeepQueue *queue = nullptr;
    int answersToCome = 0;
    QList<qint64> played; // when the slot of each beep handed over began, in the queue's ns
};

} // namespace

Q_DECLARE_METATYPE(ScriptedPlayer::Behaviour)

class TestBeepQueue : public QObject
{
    Q_OBJECT

private slots:
    void threeInARowSoundOrRingTheBell_data();
    void threeInARowSoundOrRingTheBell();
    void beepsBeyondTheWaitingOnesAreDropped();
};

void TestBeepQueue::threeInARowSoundOrRingTheBell_data()
{
    QTest::addColumn<ScriptedPlayer::Behaviour>("behaviour");
    QTest::addColumn<int>("answerWithin");
    QTest::addColumn<int>("bells");

    // An answer within the slot decides; a deadline longer than the slot shows the bell came
    // from the answer, not from waiting for one.
    QTest::newRow("sounds") << ScriptedPlayer::Sounds << 100 << 0;
    QTest::newRow("cannot-sound-rings-the-bell-at-once") << ScriptedPlayer::Fails << 60000 << 3;
    QTest::newRow("fails-after-sounding-rings-the-bell")
        << ScriptedPlayer::FailsAfterSounding << 60000 << 3;
    QTest::newRow("no-answer-rings-the-bell") << ScriptedPlayer::Silent << 100 << 3;
    QTest::newRow("answer-after-the-slot-is-ignored")
        << ScriptedPlayer::FailsAfterItsSlot << 60000 << 0;
}

// Three beeps in a row, then a wait for them as the alarm waits: each beep gets its own slot,
// and the wait runs the event loop until the last slot is over.
void TestBeepQueue::threeInARowSoundOrRingTheBell()
{
    QFETCH(ScriptedPlayer::Behaviour, behaviour);
    QFETCH(int, answerWithin);
    QFETCH(int, bells);

    BeepTiming timing;
    timing.slot = 250;
    timing.answerWithin = answerWithin;
    ScriptedPlayer player;
    player.behaviour = behaviour;
    player.slot = timing.slot;
    QList<int> playedAtBell; // how many beeps had been handed over at each bell
    BeepQueue queue(
        player, [&] { playedAtBell << player.played.size(); }, timing);
    player.queue = &queue;

    int timerTicks = 0;
    QTimer other;
    connect(&other, &QTimer::timeout, [&] { ++timerTicks; });
    other.start(10);

    // Read on the clock the slots are timed by, each interval as a whole. The margin is the
    // timers' own granularity: Windows fires a timer up to a millisecond before the performance
    // counter says it is due (Linux never early), and a beep that much early is not heard.
    const qint64 timerGranularityNsecs = 1000000;
    const qint64 shortestSlotNsecs = qint64(timing.slot) * 1000000 - timerGranularityNsecs;
    QElapsedTimer waited;
    waited.start();
    for (int i = 0; i < 3; ++i)
        queue.beep();
    queue.waitUntilIdle();
    const qint64 waitedNsecs = waited.nsecsElapsed();

    QVERIFY(queue.isIdle());
    QCOMPARE(player.played.size(), 3);
    for (int i = 1; i < 3; ++i)
        QVERIFY2(player.played[i] - player.played[i - 1] >= shortestSlotNsecs,
            qPrintable(QStringLiteral("beeps %1 ns apart, a slot less the margin is %2 ns")
                           .arg(player.played[i] - player.played[i - 1])
                           .arg(shortestSlotNsecs)));
    QVERIFY2(waitedNsecs >= 3 * shortestSlotNsecs,
        qPrintable(QStringLiteral("the wait ended after %1 ns").arg(waitedNsecs)));
    QVERIFY(timerTicks > 0);
    // Each bell in its own beep's slot.
    const QList<int> bellInEachSlot { 1, 2, 3 };
    QCOMPARE(playedAtBell, bells == 0 ? QList<int>() : bellInEachSlot);

    // Answers that come after the wait change nothing: once the last one is given, and handed
    // to the queue, no bell has been added.
    QTRY_COMPARE(player.answersToCome, 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(playedAtBell.size(), bells);
}

// A player that never answers (a sound server that hangs) holds nothing up: beeps asked for
// beyond the few that wait are dropped, and the rest ring the bell in their slots.
void TestBeepQueue::beepsBeyondTheWaitingOnesAreDropped()
{
    BeepTiming timing;
    timing.slot = 100;
    timing.answerWithin = 20;
    ScriptedPlayer player;
    player.behaviour = ScriptedPlayer::Silent;
    int bells = 0;
    BeepQueue queue(
        player, [&] { ++bells; }, timing);
    player.queue = &queue;

    for (int i = 0; i < 10; ++i)
        queue.beep();
    queue.waitUntilIdle();
    QCOMPARE(player.played.size(), 1 + BeepQueue::MaxWaiting);
    QCOMPARE(bells, 1 + BeepQueue::MaxWaiting);

    queue.beep();
    queue.waitUntilIdle();
    QCOMPARE(player.played.size(), 2 + BeepQueue::MaxWaiting);
}

QTEST_GUILESS_MAIN(TestBeepQueue)
#include "tst_beepqueue.moc"
