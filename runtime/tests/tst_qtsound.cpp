#include "qtservices.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// The real beep: on a machine without a sound card (or a sound system) it falls back to the
// windowing system's bell without a word in the terminal, and the program's own messages still
// reach stderr.
class TestQtSound : public QObject
{
    Q_OBJECT

private slots:
    void beepIsQuietInTheTerminal();
};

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
    std::fputs("the program's own line\n", stderr);
    std::fflush(stderr);

    dup2(terminal, STDERR_FILENO);
    close(terminal);
    capture.seek(0);
    QCOMPARE(QString::fromLocal8Bit(capture.readAll()), QStringLiteral("the program's own line\n"));
}

QTEST_MAIN(TestQtSound)
#include "tst_qtsound.moc"
