// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmscript.h"
#include "localeguard.h"
#include "texts/timetexts.h"

#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Runs one command and gives what it prints, a malformed command as "error: ...", each line
// without trailing blanks as the expected lines are written.
QStringList runCommand(AlarmScript &script, const QString &command)
{
    QString error;
    QStringList printed;
    if (!script.run(command, printed, error))
        printed << QStringLiteral("error: ") + error;
    for (QString &line : printed)
        line = line.trimmed();
    return printed;
}

QStringList lines(const QString &text)
{
    QStringList result;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        result << line.trimmed();
    return result;
}

// Sets the alarm as a user does before anything else: the prompt, empty, and the entry accepted.
void arm(AlarmScript &script, const QString &entry)
{
    QCOMPARE(runCommand(script, QStringLiteral("answer ") + entry), lines("state: Horiva |"));
    QCOMPARE(runCommand(script, QStringLiteral("click")), lines(R"(
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |)"));
}

} // namespace

class TestAlarmLogic : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void unreadableCaptionIsRewritten();
    void quietTicksWriteNothing_data();
    void quietTicksWriteNothing();
    void attentionAskedWhileTheAlarmIsRaised();
    void ticksWhileTheAlarmIsRaisedDoNotRaiseItAgain_data();
    void ticksWhileTheAlarmIsRaisedDoNotRaiseItAgain();
    void twoDaysOfTicksRaiseOncePerDay();
};

void TestAlarmLogic::scripts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("armedAt"); // the entry accepted before the transcript, if any
    QTest::addColumn<QString>("transcript");

    QTest::newRow("no-alarm-raises-nothing-first-tick-fills-label") << "es_ES"
                                                                    << ""
                                                                    << R"(
        > now 7:00:00
          state: Horiva |
        > tick
          state: Horiva | 7:00:00
        > now 7:00:01
          state: Horiva | 7:00:00
        > tick
          state: Horiva | 7:00:01
        > tick
          state: Horiva | 7:00:01)";

    QTest::newRow("raised-once-per-arming") << "es_ES"
                                            << "7:30"
                                            << R"(
        > now 7:29:59
          state: Horiva |
        > tick
          state: Horiva | 7:29:59
        > now 7:30:00
          state: Horiva | 7:29:59
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:30:00. | 0 | Alarma
          state: Horiva | 7:30:00
        > now 7:30:01
          state: Horiva | 7:30:00
        > tick
          state: Horiva | 7:30:01
        > now 8:00:00
          state: Horiva | 7:30:01
        > tick
          state: Horiva | 8:00:00)";

    // The message names the time of raising, not the alarm's value.
    QTest::newRow("earlier-time-raised-at-next-tick") << "es_ES"
                                                      << "7:30"
                                                      << R"(
        > now 9:15:00
          state: Horiva |
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 9:15:00. | 0 | Alarma
          state: Horiva | 9:15:00)";

    QTest::newRow("earlier-time-after-raising-waits-for-midnight") << "es_ES"
                                                                   << "7:30"
                                                                   << R"(
        > now 7:30:00
          state: Horiva |
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:30:00. | 0 | Alarma
          state: Horiva | 7:30:00
        > answer 7:00
          state: Horiva | 7:30:00
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00
          state: Horiva | 7:30:00
        > now 7:30:01
          state: Horiva | 7:30:00
        > tick
          state: Horiva | 7:30:01
        > now 0:00:00
          state: Horiva | 7:30:01
        > tick
          state: Horiva | 0:00:00
        > now 7:00:00
          state: Horiva | 0:00:00
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:00:00. | 0 | Alarma
          state: Horiva | 7:00:00)";

    QTest::newRow("alarm-at-midnight-raised-once-until-changed") << "es_ES"
                                                                 << "0:00:00"
                                                                 << R"(
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 0:00:00. | 0 | Alarma
          state: Horiva | 0:00:00
        > now 12:00:00
          state: Horiva | 0:00:00
        > tick
          state: Horiva | 12:00:00
        > now 0:00:00
          state: Horiva | 12:00:00
        > tick
          state: Horiva | 0:00:00
        > answer 0:00:05
          state: Horiva | 0:00:00
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 0:00:00
          state: Horiva | 0:00:00
        > now 0:00:01
          state: Horiva | 0:00:00
        > tick
          state: Horiva | 0:00:01
        > now 0:00:05
          state: Horiva | 0:00:01
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 0:00:05. | 0 | Alarma
          state: Horiva | 0:00:05)";

    QTest::newRow("clearing-rearms-for-the-next-alarm") << "es_ES"
                                                        << "7:30"
                                                        << R"(
        > now 7:30:00
          state: Horiva |
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:30:00. | 0 | Alarma
          state: Horiva | 7:30:00
        > cancel
          state: Horiva | 7:30:00
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00
          state: Horiva | 7:30:00
        > now 7:30:01
          state: Horiva | 7:30:00
        > tick
          state: Horiva | 7:30:01
        > answer 7:00
          state: Horiva | 7:30:01
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva | 7:30:01
        > now 7:30:02
          state: Horiva | 7:30:01
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:30:02. | 0 | Alarma
          state: Horiva | 7:30:02)";

    // An accepted entry is offered back as the time's text. Cancel lands in the alarm too: the
    // next prompt offers the empty text.
    QTest::newRow("entries-offered-back") << "es_ES"
                                          << "7:30"
                                          << R"(
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00
          state: Horiva |
        > answer hola
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          message: La hora no es válida. | 0 |
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | hola
          state: Horiva |
        > answer
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |)";

    QTest::newRow("invalid-entry-keeps-alarm-off") << "es_ES"
                                                   << ""
                                                   << R"(
        > now 7:30:00
          state: Horiva |
        > answer 7:61
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          message: La hora no es válida. | 0 |
          state: Horiva |
        > tick
          state: Horiva | 7:30:00)";

    QTest::newRow("date-after-day-zero-never-reached") << "es_ES"
                                                       << "5/1/2030 7:00"
                                                       << R"(
        > now 23:59:59
          state: Horiva |
        > tick
          state: Horiva | 23:59:59
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 5/1/2030 7:00:00
          state: Horiva | 23:59:59)";

    QTest::newRow("date-before-day-zero-reached-at-once-and-never-later") << "es_ES"
                                                                          << "1/1/1800 7:00"
                                                                          << R"(
        > now 0:00:00
          state: Horiva |
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 0:00:00. | 0 | Alarma
          state: Horiva | 0:00:00
        > now 7:00:00
          state: Horiva | 0:00:00
        > tick
          state: Horiva | 7:00:00
        > now 0:00:01
          state: Horiva | 7:00:00
        > tick
          state: Horiva | 0:00:01)";

    // Minimised only the minute is compared: whole hours keep the old hour until it changes.
    // Restored, the label shows the time at once.
    QTest::newRow("minimised-caption") << "es_ES"
                                       << ""
                                       << R"(
        > now 7:05:09
          state: Horiva |
        > tick
          state: Horiva | 7:05:09
        > minimize
          state: 7:05 | 7:05:09
        > now 7:05:40
          state: 7:05 | 7:05:09
        > tick
          state: 7:05 | 7:05:09
        > now 9:05:50
          state: 7:05 | 7:05:09
        > tick
          state: 7:05 | 7:05:09
        > now 9:06:00
          state: 7:05 | 7:05:09
        > tick
          state: 9:06 | 7:05:09
        > restore
          state: Horiva | 9:06:00
        > tick
          state: Horiva | 9:06:00)";

    QTest::newRow("minimised-alarm-still-raised") << "es_ES"
                                                  << "7:30"
                                                  << R"(
        > minimize
          state: 0:00 |
        > now 7:30:00
          state: 0:00 |
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:30:00. | 0 | Alarma
          state: 7:30 |)";

    QTest::newRow("american-texts") << "en_US"
                                    << ""
                                    << R"(
        > now 19:29:59
          state: Horiva |
        > tick
          state: Horiva | 7:29:59 PM
        > answer 7:30 PM
          state: Horiva | 7:29:59 PM
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva | 7:29:59 PM
        > now 19:30:00
          state: Horiva | 7:29:59 PM
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 7:30:00 PM. | 0 | Alarma
          state: Horiva | 7:30:00 PM
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00 PM
          state: Horiva | 7:30:00 PM
        > minimize
          state: 7:30 PM | 7:30:00 PM)";

    QTest::newRow("malformed-commands") << "es_ES"
                                        << ""
                                        << R"(
        > now 7:60:00
          error: expected "now H:MM:SS" with a time of day
        > now
          error: expected "now H:MM:SS" with a time of day
        > ring
          error: unknown command "ring"
        > tick now
          error: "tick" takes nothing after it)";
}

// A transcript is each command after "> ", followed by the lines that command prints.
void TestAlarmLogic::scripts()
{
    QFETCH(QString, locale);
    QFETCH(QString, armedAt);
    QFETCH(QString, transcript);
    const LocaleGuard guard((QLocale(locale)));

    const QStringList expected = lines(transcript);
    AlarmScript script;
    QCOMPARE(script.caption(), QStringLiteral("Horiva"));
    if (!armedAt.isEmpty())
        arm(script, armedAt);
    if (QTest::currentTestFailed())
        return;
    QStringList replayed;
    for (const QString &line : expected) {
        if (line.startsWith(u"> "))
            replayed << line << runCommand(script, line.mid(2));
    }
    QCOMPARE(replayed, expected);
}

// A display whose caption the test sets, as a window manager or a locale change might. It counts
// what the logic reads of it and notes what it writes, and the requests for attention among the
// services' calls, after those that came before them. Queued steps wait for runQueued(), as for the
// event loop.
class FakeDisplay : public AlarmDisplay
{
public:
    explicit FakeDisplay(RecordingServices &services)
        : m_services(services)
    {
    }

    bool isMinimized() const override { return ++reads, minimized; }
    QString caption() const override { return ++reads, captionText; }
    void setCaption(const QString &caption) override
    {
        writes << QStringLiteral("caption: ") + caption;
        captionText = caption;
    }
    QString timeLabelText() const override { return ++reads, label; }
    void setTimeLabelText(const QString &text) override
    {
        writes << QStringLiteral("label: ") + text;
        label = text;
    }
    void drawAttention() override
    {
        events << m_services.takeCalls() << QStringLiteral("attention");
    }
    void endAttention() override
    {
        events << m_services.takeCalls() << QStringLiteral("attention over");
    }
    void queueStep(std::function<void()> step) override { queued.push_back(std::move(step)); }

    void runQueued()
    {
        const auto steps = std::exchange(queued, {});
        for (const auto &step : steps)
            step();
    }

    bool minimized = true;
    QString captionText;
    QString label;
    QStringList events;
    mutable int reads = 0; // of the window state, the caption and the label
    QStringList writes; // to the caption and the label, with what was written
    std::vector<std::function<void()>> queued;

private:
    RecordingServices &m_services;
};

void TestAlarmLogic::unreadableCaptionIsRewritten()
{
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    FakeDisplay display(services);
    AlarmLogic logic(services, display);
    logic.Load();
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 5, 0));
    display.captionText = QStringLiteral("Horiva");
    logic.Tick();
    QCOMPARE(display.captionText, QStringLiteral("7:05"));
    QVERIFY(display.label.isEmpty());
    QVERIFY(services.calls().isEmpty());
}

void TestAlarmLogic::quietTicksWriteNothing_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QString>("firstTick");
    QTest::addColumn<QString>("secondTick");
    QTest::addColumn<QStringList>("writes"); // what the second tick wrote to the display
    QTest::addColumn<bool>("asksNothing"); // whether it read nothing of the display either

    // The second shown already: the tick compares times and touches nothing.
    QTest::newRow("same-second") << false << "7:05:09"
                                 << "7:05:09" << QStringList() << true;
    QTest::newRow("next-second") << false << "7:05:09"
                                 << "7:05:10" << QStringList { "label: 7:05:10" } << false;
    // Minimised, the label stands still and the alarm is tested on every tick: the caption is
    // read, and written on a new minute only.
    QTest::newRow("minimised-same-second") << true << "7:05:09"
                                           << "7:05:09" << QStringList() << false;
    QTest::newRow("minimised-same-minute") << true << "7:05:09"
                                           << "7:05:10" << QStringList() << false;
    QTest::newRow("minimised-next-minute") << true << "7:05:59"
                                           << "7:06:00" << QStringList { "caption: 7:06" } << false;
}

// Half the ticks come in a second already shown: they must cost nothing but a look at the clock.
void TestAlarmLogic::quietTicksWriteNothing()
{
    QFETCH(bool, minimized);
    QFETCH(QString, firstTick);
    QFETCH(QString, secondTick);
    QFETCH(QStringList, writes);
    QFETCH(bool, asksNothing);
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    FakeDisplay display(services);
    display.minimized = false;
    AlarmLogic logic(services, display);
    logic.Load();
    services.setCurrentTime(*TextToTime(QStringLiteral("7:00:00")));
    logic.Tick();
    display.minimized = minimized;
    logic.HandleResize();
    services.setCurrentTime(*TextToTime(firstTick));
    logic.Tick();
    display.reads = 0;
    display.writes.clear();

    services.setCurrentTime(*TextToTime(secondTick));
    logic.Tick();
    QCOMPARE(display.writes, writes);
    QCOMPARE(display.reads == 0, asksNothing);
}

// The desktop is asked to draw the user to the window once per raising, before the beeps, and no
// longer once the box has been closed; not by the ticks that find nothing to raise, nor by those
// inside the alarm's box. The raising waits for the tick to return.
void TestAlarmLogic::attentionAskedWhileTheAlarmIsRaised()
{
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    FakeDisplay display(services);
    display.minimized = false;
    AlarmLogic logic(services, display);
    logic.Load();
    services.queueText(QStringLiteral("7:30"));
    logic.AlarmPrompt();
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 29, 59));
    logic.Tick();
    services.takeCalls();

    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 0));
    services.setWhileModal([&] {
        services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 1));
        logic.Tick();
    });
    logic.Tick();
    QCOMPARE(display.events, QStringList());
    QCOMPARE(display.label, QStringLiteral("7:30:00"));
    display.runQueued();
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 2));
    logic.Tick();
    display.events << services.takeCalls();
    QVERIFY(display.queued.empty());

    QCOMPARE(display.events, lines(R"(
        attention
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        attention over)"));
}

void TestAlarmLogic::ticksWhileTheAlarmIsRaisedDoNotRaiseItAgain_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("inTheBox"); // otherwise while the beeps sound
    QTest::addColumn<QStringList>("clockInside"); // the time at each tick inside the wait
    QTest::addColumn<QStringList>("shownInside"); // "CAPTION | LABEL" after each of them
    QTest::addColumn<QString>("raisingTick"); // what the tick that raised the alarm printed

    const QString raisedAt = QStringLiteral(R"(
        beep
        beep
        beep
        message: Alarma establecida a las %1. | 0 | Alarma
        state: %2)");

    QTest::newRow("label-follows-the-second-in-the-box")
        << false << true << QStringList { "7:30:01", "7:30:02", "7:30:03", "7:30:04" }
        << QStringList { "Horiva | 7:30:01", "Horiva | 7:30:02", "Horiva | 7:30:03",
               "Horiva | 7:30:04" }
        << raisedAt.arg("7:30:00", "Horiva | 7:30:04");
    // The message names the time the box opened, after the beeps.
    QTest::newRow("label-follows-the-second-while-beeping")
        << false << false << QStringList { "7:30:00", "7:30:01", "7:30:02" }
        << QStringList { "Horiva | 7:30:00", "Horiva | 7:30:01", "Horiva | 7:30:02" }
        << raisedAt.arg("7:30:02", "Horiva | 7:30:02");

    // Only the minute is compared while minimised, inside the box as outside it.
    QTest::newRow("minimised-caption-follows-the-minute-in-the-box")
        << true << true << QStringList { "7:30:30", "7:31:00", "7:31:59", "9:31:59", "9:32:00" }
        << QStringList { "7:30 | ", "7:31 | ", "7:31 | ", "7:31 | ", "9:32 | " }
        << raisedAt.arg("7:30:00", "9:32 |");
    QTest::newRow("minimised-caption-follows-the-minute-while-beeping")
        << true << false << QStringList { "7:30:59", "7:31:00" }
        << QStringList { "7:30 | ", "7:31 | " } << raisedAt.arg("7:31:00", "7:31 |");
}

// The window goes on ticking while the beeps sound and inside the alarm's message box. The ticks
// keep the label and the caption up to date but must not raise the alarm again, and the alarm
// counts as sounded only once the box has been closed.
void TestAlarmLogic::ticksWhileTheAlarmIsRaisedDoNotRaiseItAgain()
{
    QFETCH(bool, minimized);
    QFETCH(bool, inTheBox);
    QFETCH(QStringList, clockInside);
    QFETCH(QStringList, shownInside);
    QFETCH(QString, raisingTick);
    const LocaleGuard guard(LocaleGuard::spanish());

    AlarmScript script;
    arm(script, QStringLiteral("7:30"));
    if (minimized)
        runCommand(script, QStringLiteral("minimize"));
    runCommand(script, QStringLiteral("now 7:30:00"));

    QStringList shown;
    QList<qsizetype> callsInside;
    bool notSoundedInside = true;
    const auto whileWaiting = [&] {
        callsInside << script.services().calls().size();
        for (const QString &time : clockInside) {
            script.services().setCurrentTime(*TextToTime(time));
            script.logic().Tick();
            shown << script.caption() + QStringLiteral(" | ") + script.timeLabelText();
            callsInside << script.services().calls().size();
            notSoundedInside = notSoundedInside && !script.logic().AlarmSounded();
        }
    };
    if (inTheBox)
        script.services().setWhileModal(whileWaiting);
    else
        script.services().setWhileBeeping(whileWaiting);
    const QStringList output = runCommand(script, QStringLiteral("tick"));

    // The three beeps (and in the box the message) before the wait, no call from a tick inside.
    QCOMPARE(callsInside, QList<qsizetype>(clockInside.size() + 1, inTheBox ? 4 : 3));
    QVERIFY(notSoundedInside);
    QVERIFY(script.logic().AlarmSounded());
    QCOMPARE(shown, shownInside);
    QCOMPARE(output, lines(raisingTick));
}

// Two days of ticks every half second, the first day with the window normal, the second
// minimised (the label then stands still): the alarm is raised exactly once a day.
void TestAlarmLogic::twoDaysOfTicksRaiseOncePerDay()
{
    const LocaleGuard guard(LocaleGuard::spanish());

    AlarmScript script;
    runCommand(script, QStringLiteral("now 6:00:00"));
    arm(script, QStringLiteral("7:30"));

    QStringList raised;
    const qint64 start = 6 * 3600 * 1000;
    const qint64 twoDays = 2 * DateTimeValue::SecondsPerDay * 1000;
    for (qint64 ms = start; ms < start + twoDays; ms += 500) {
        if (ms == start + DateTimeValue::SecondsPerDay * 1000)
            runCommand(script, QStringLiteral("minimize"));
        script.services().setCurrentTime(
            DateTimeValue::fromSeconds(ms / 1000 % DateTimeValue::SecondsPerDay));
        for (const QString &line : runCommand(script, QStringLiteral("tick"))) {
            if (line.startsWith(u"message: "))
                raised << line;
        }
    }
    QCOMPARE(raised, lines(R"(
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        message: Alarma establecida a las 7:30:00. | 0 | Alarma)"));
    QCOMPARE(script.caption(), QStringLiteral("5:59"));
}

QTEST_GUILESS_MAIN(TestAlarmLogic)
#include "tst_alarmlogic.moc"
