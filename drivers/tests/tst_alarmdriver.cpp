// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "driverrun.h"

#include <QTest>

// The driver as a program: what it prints for a script, and how it refuses a malformed one.
class TestAlarmDriver : public QObject
{
    Q_OBJECT

private slots:
    void replaysAScript();
    void malformedCommandStops();
};

void TestAlarmDriver::replaysAScript()
{
    // The blank line is skipped and prints nothing. "answer" sets the text that the next ask is
    // expected to return.
    const DriverRun run = runDriver(QStringLiteral(ALARM_DRIVER),
        QStringLiteral("now 7:29:59\n"
                       "tick\n"
                       "answer 7:30\n"
                       "click\n"
                       "\n"
                       "now 7:30:00\n"
                       "tick\n"
                       "answer \n"
                       "click\n"
                       "minimize\n"));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The label is empty until the first tick. The tick at 7:30:00 is expected to beep three times
    // and then confirm the alarm that was answered as "7:30". The second ask shows 7:30:00 as its
    // preset text, and after minimize the caption reads "7:30".
    QCOMPARE(run.out,
        QStringLiteral("state: Horiva | \n"
                       "state: Horiva | 7:29:59\n"
                       "state: Horiva | 7:29:59\n"
                       "ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | \n"
                       "state: Horiva | 7:29:59\n"
                       "state: Horiva | 7:29:59\n"
                       "beep\nbeep\nbeep\n"
                       "message: Alarma establecida a las 7:30:00. | 0 | Alarma\n"
                       "state: Horiva | 7:30:00\n"
                       "state: Horiva | 7:30:00\n"
                       "ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00\n"
                       "state: Horiva | 7:30:00\n"
                       "state: 7:30 | 7:30:00\n"));
}

void TestAlarmDriver::malformedCommandStops()
{
    // The second line lacks the seconds of H:MM:SS, so only the first line's state is printed.
    // "tick" never runs, and the exit code is usage's 2.
    const DriverRun run
        = runDriver(QStringLiteral(ALARM_DRIVER), QStringLiteral("now 7:00:00\nnow 7:00\ntick\n"));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QStringLiteral("state: Horiva | \n"));
    QVERIFY2(run.err.contains(QStringLiteral("line 2")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestAlarmDriver)
#include "tst_alarmdriver.moc"
