// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "sound/beepqueue.h"
#include "services/qtservices.h"
#include "sound/canberraapi.h"
#include "sound/themebell.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The real beep, on whatever sound system the machine has (none, in the test command).
class TestQtSound : public QObject
{
    Q_OBJECT

private slots:
    void beepIsQuietInTheTerminal();
    void hungSoundServerHoldsNothing();
    void onlyASoundLongerThanItsSlotIsCut();
};

using namespace std::chrono_literals;

// On a machine without a sound card (or a sound system) the beep falls back to the windowing
// system's bell without a word in the terminal, and the program's own messages still reach
// stderr.
void TestQtSound::beepIsQuietInTheTerminal()
{
    QTemporaryFile capture;
    QVERIFY(capture.open());
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    QVERIFY(terminal >= 0);
    dup2(capture.handle(), STDERR_FILENO);

    QtServices services;
    services.SoundBeep();
    services.SoundBeep();
    services.WaitForBeeps();
    std::fputs("the program's own line\n", stderr);
    std::fflush(stderr);

    dup2(terminal, STDERR_FILENO);
    close(terminal);
    capture.seek(0);
    QCOMPARE(QString::fromLocal8Bit(capture.readAll()), QStringLiteral("the program's own line\n"));
}

// A sound server that takes the connection and never answers (a stopped daemon) holds the
// opening of the sound system for half a minute: the beeps return at once, ring the windowing
// system's bell instead, and the wait for them ends as it would with sound.
void TestQtSound::hungSoundServerHoldsNothing()
{
    // Listening, so that a connection is taken, and never accepting or answering.
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("native")));
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(server >= 0);
    const auto closeServer = qScopeGuard([server] { close(server); });
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    QVERIFY(bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(listen(server, 8) == 0);
    qputenv("PULSE_SERVER", "unix:" + path);
    const auto restore = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });

    // The player may answer long after this test: what it answers to is never destroyed.
    const BeepTiming timing;
    auto queue = std::make_shared<BeepQueue *>();
    auto bells = std::make_shared<int>(0);
    auto *bell = new ThemeBell("tst_qtsound", timing,
        [queue](quint64 beep, BeepQueue::Outcome outcome) { (*queue)->answer(beep, outcome); });
    *queue = new BeepQueue(
        *bell, [bells] { ++*bells; }, timing);

    QElapsedTimer clock;
    clock.start();
    qint64 longestBeep = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 before = clock.elapsed();
        (*queue)->beep();
        longestBeep = std::max(longestBeep, clock.elapsed() - before);
    }
    (*queue)->waitUntilIdle();

    // Bounds far beyond what the beeps take, far below what the server holds.
    QVERIFY2(longestBeep < 1000, qPrintable(QStringLiteral("a beep took %1 ms").arg(longestBeep)));
    QVERIFY2(clock.elapsed() < 10000,
        qPrintable(QStringLiteral("the beeps took %1 ms").arg(clock.elapsed())));
    QVERIFY((*queue)->isIdle());
    QCOMPARE(*bells, 3);
}

// The theme's sounds are measured in the very files libcanberra plays (the freedesktop theme,
// which the test command installs): the bell, 0.14 s, plays out whatever the sound server says
// of its end, and only a sound longer than its slot less the gap is cut, once it has sounded
// that long.
void TestQtSound::onlyASoundLongerThanItsSlotIsCut()
{
    CanberraApi api;
    QVERIFY(api.load());
    const BeepTiming timing;

    const std::optional<std::chrono::milliseconds> bell = api.soundLength("tst_qtsound", "bell");
    QVERIFY(bell);
    QVERIFY2(*bell > 100ms && *bell < 200ms, qPrintable(QString::number(bell->count())));
    QCOMPARE(timing.cutAfter(bell), std::nullopt);

    const std::optional<std::chrono::milliseconds> alarmClock
        = api.soundLength("tst_qtsound", "alarm-clock-elapsed");
    QVERIFY(alarmClock);
    QVERIFY2(*alarmClock > 6s, qPrintable(QString::number(alarmClock->count())));
    QCOMPARE(timing.cutAfter(alarmClock), std::chrono::milliseconds(timing.soundLength()));

    QCOMPARE(timing.cutAfter(std::chrono::milliseconds(timing.soundLength())), std::nullopt);
    QCOMPARE(api.soundLength("tst_qtsound", "no-such-sound-in-any-theme"), std::nullopt);
    QCOMPARE(timing.cutAfter(std::nullopt), std::nullopt);
}

QTEST_MAIN(TestQtSound)
#include "tst_qtsound.moc"
