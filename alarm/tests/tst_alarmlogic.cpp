#include "alarmscript.h"
#include "localeguard.h"
#include "timetexts.h"

#include <QTest>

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

} // namespace

class TestAlarmLogic : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void unreadableCaptionIsRewritten();
    void attentionAskedBeforeTheBeeps();
    void ticksDuringTheAlarmBoxDoNotRaiseItAgain_data();
    void ticksDuringTheAlarmBoxDoNotRaiseItAgain();
    void twoDaysOfTicksRaiseOncePerDay();
};

void TestAlarmLogic::scripts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("transcript");

    QTest::newRow("no-alarm-raises-nothing-first-tick-fills-label") << "es_ES"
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
                                            << R"(
        > now 7:29:59
          state: Horiva |
        > answer 7:30
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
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
                                                      << R"(
        > now 9:15:00
          state: Horiva |
        > answer 7:30
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |
        > tick
          beep
          beep
          beep
          message: Alarma establecida a las 9:15:00. | 0 | Alarma
          state: Horiva | 9:15:00)";

    QTest::newRow("earlier-time-after-raising-waits-for-midnight") << "es_ES"
                                                                   << R"(
        > now 7:30:00
          state: Horiva |
        > answer 7:30
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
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
                                                                 << R"(
        > answer 0:00:00
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |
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
                                                        << R"(
        > now 7:30:00
          state: Horiva |
        > answer 7:30
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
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

    // Cancel lands in the alarm too: the next prompt offers the empty text.
    QTest::newRow("entries-offered-back") << "es_ES"
                                          << R"(
        > answer 7:30
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |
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
                                                       << R"(
        > now 23:59:59
          state: Horiva |
        > answer 5/1/2030 7:00
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |
        > tick
          state: Horiva | 23:59:59
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 5/1/2030 7:00:00
          state: Horiva | 23:59:59)";

    QTest::newRow("date-before-day-zero-reached-at-once-and-never-later") << "es_ES"
                                                                          << R"(
        > now 0:00:00
          state: Horiva |
        > answer 1/1/1800 7:00
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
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
    QTest::newRow("minimised-caption") << "es_ES"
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
          state: Horiva | 7:05:09
        > tick
          state: Horiva | 9:06:00)";

    QTest::newRow("minimised-alarm-still-raised") << "es_ES"
                                                  << R"(
        > answer 7:30
          state: Horiva |
        > click
          ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
          state: Horiva |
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
    QFETCH(QString, transcript);
    const LocaleGuard guard((QLocale(locale)));

    const QStringList expected = lines(transcript);
    AlarmScript script;
    QCOMPARE(script.caption(), QStringLiteral("Horiva"));
    QStringList replayed;
    for (const QString &line : expected) {
        if (line.startsWith(u"> "))
            replayed << line << runCommand(script, line.mid(2));
    }
    QCOMPARE(replayed, expected);
}

// A display whose caption the test sets, as a window manager or a locale change might. A request
// for attention is noted among the services' calls, after those that came before it.
class FakeDisplay : public AlarmDisplay
{
public:
    explicit FakeDisplay(RecordingServices &services)
        : m_services(services)
    {
    }

    bool isMinimized() const override { return minimized; }
    QString caption() const override { return captionText; }
    void setCaption(const QString &caption) override { captionText = caption; }
    QString timeLabelText() const override { return label; }
    void setTimeLabelText(const QString &text) override { label = text; }
    void drawAttention() override
    {
        events << m_services.takeCalls() << QStringLiteral("attention");
    }

    bool minimized = true;
    QString captionText;
    QString label;
    QStringList events;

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

// The desktop is asked to draw the user to the window once per raising, before the beeps; not by
// the ticks that find nothing to raise, nor by those inside the alarm's box.
void TestAlarmLogic::attentionAskedBeforeTheBeeps()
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
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 2));
    logic.Tick();
    display.events << services.takeCalls();

    QCOMPARE(display.events, lines(R"(
        attention
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma)"));
}

void TestAlarmLogic::ticksDuringTheAlarmBoxDoNotRaiseItAgain_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QStringList>("clockInsideBox"); // the time at each tick inside the box
    QTest::addColumn<QStringList>("shownInsideBox"); // "CAPTION | LABEL" after each of them
    QTest::addColumn<QString>("raisingTick"); // what the tick that raised the alarm printed

    QTest::newRow("label-follows-the-second")
        << false << QStringList { "7:30:01", "7:30:02", "7:30:03", "7:30:04" }
        << QStringList { "Horiva | 7:30:01", "Horiva | 7:30:02", "Horiva | 7:30:03",
               "Horiva | 7:30:04" }
        << R"(
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: Horiva | 7:30:04)";

    // Only the minute is compared while minimised, inside the box as outside it.
    QTest::newRow("minimised-caption-follows-the-minute")
        << true << QStringList { "7:30:30", "7:31:00", "7:31:59", "9:31:59", "9:32:00" }
        << QStringList { "7:30 | ", "7:31 | ", "7:31 | ", "7:31 | ", "9:32 | " } << R"(
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: 9:32 |)";
}

// The window goes on ticking inside the alarm's message box. The ticks keep the label and the
// caption up to date but must not raise the alarm again, and the alarm counts as sounded only
// once the box has been closed.
void TestAlarmLogic::ticksDuringTheAlarmBoxDoNotRaiseItAgain()
{
    QFETCH(bool, minimized);
    QFETCH(QStringList, clockInsideBox);
    QFETCH(QStringList, shownInsideBox);
    QFETCH(QString, raisingTick);
    const LocaleGuard guard(LocaleGuard::spanish());

    AlarmScript script;
    QStringList output;
    QString error;
    QVERIFY(script.run(QStringLiteral("answer 7:30"), output, error));
    QVERIFY(script.run(QStringLiteral("click"), output, error));
    if (minimized)
        QVERIFY(script.run(QStringLiteral("minimize"), output, error));
    QVERIFY(script.run(QStringLiteral("now 7:30:00"), output, error));

    QStringList shown;
    QList<qsizetype> callsInsideBox;
    bool notSoundedInsideBox = true;
    script.services().setWhileModal([&] {
        callsInsideBox << script.services().calls().size();
        for (const QString &time : clockInsideBox) {
            script.services().setCurrentTime(*TextToTime(time));
            script.logic().Tick();
            shown << script.caption() + QStringLiteral(" | ") + script.timeLabelText();
            callsInsideBox << script.services().calls().size();
            notSoundedInsideBox = notSoundedInsideBox && !script.logic().AlarmSounded();
        }
    });
    output = runCommand(script, QStringLiteral("tick"));

    // Three beeps and the message before the box, and no call from a tick inside it.
    QCOMPARE(callsInsideBox, QList<qsizetype>(clockInsideBox.size() + 1, 4));
    QVERIFY(notSoundedInsideBox);
    QVERIFY(script.logic().AlarmSounded());
    QCOMPARE(shown, shownInsideBox);
    QCOMPARE(output, lines(raisingTick));
}

// Two days of ticks every half second, the first day with the window normal, the second
// minimised (the label then stands still): the alarm is raised exactly once a day.
void TestAlarmLogic::twoDaysOfTicksRaiseOncePerDay()
{
    const LocaleGuard guard(LocaleGuard::spanish());

    AlarmScript script;
    QStringList output;
    QString error;
    QVERIFY(script.run(QStringLiteral("now 6:00:00"), output, error));
    QVERIFY(script.run(QStringLiteral("answer 7:30"), output, error));
    QVERIFY(script.run(QStringLiteral("click"), output, error));
    output.clear();

    RecordingServices &services = script.services();
    QStringList raised;
    const qint64 start = 6 * 3600 * 1000;
    const qint64 twoDays = 2 * DateTimeValue::SecondsPerDay * 1000;
    for (qint64 ms = start; ms < start + twoDays; ms += 500) {
        if (ms == start + DateTimeValue::SecondsPerDay * 1000)
            QVERIFY(script.run(QStringLiteral("minimize"), output, error));
        services.setCurrentTime(
            DateTimeValue::fromSeconds(ms / 1000 % DateTimeValue::SecondsPerDay));
        script.logic().Tick();
        for (const QString &call : services.takeCalls()) {
            if (call != u"beep")
                raised << call;
        }
    }
    QCOMPARE(raised, lines(R"(
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        message: Alarma establecida a las 7:30:00. | 0 | Alarma)"));
    QCOMPARE(script.caption(), QStringLiteral("5:59"));
}

QTEST_GUILESS_MAIN(TestAlarmLogic)
#include "tst_alarmlogic.moc"
