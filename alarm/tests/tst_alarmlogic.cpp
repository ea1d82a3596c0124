#include "alarmscript.h"
#include "localeguard.h"
#include "timetexts.h"

#include <QTest>

namespace {

// Runs the commands (one a line) and gives everything they print.
QStringList replay(AlarmScript &script, const QString &commands)
{
    QStringList output;
    for (const QString &command : commands.split(u'\n', Qt::SkipEmptyParts)) {
        QString error;
        QStringList printed;
        if (!script.run(command.trimmed(), printed, error))
            printed << QStringLiteral("error: ") + error;
        for (const QString &line : printed)
            output
                << line.trimmed(); // the expected lines below are written without trailing blanks
    }
    return output;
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
    void ticksDuringTheAlarmBoxDoNotRaiseItAgain();
    void twoDaysOfTicksRaiseOncePerDay();
};

void TestAlarmLogic::scripts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no-alarm-raises-nothing-first-tick-fills-label") << "es_ES"
                                                                    << R"(
        now 7:00:00
        tick
        now 7:00:01
        tick
        tick)"
                                                                    << R"(
        state: Horiva |
        state: Horiva | 7:00:00
        state: Horiva | 7:00:00
        state: Horiva | 7:00:01
        state: Horiva | 7:00:01)";

    QTest::newRow("raised-once-per-arming") << "es_ES"
                                            << R"(
        now 7:29:59
        answer 7:30
        click
        tick
        now 7:30:00
        tick
        now 7:30:01
        tick
        now 8:00:00
        tick)"
                                            << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        state: Horiva | 7:29:59
        state: Horiva | 7:29:59
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: Horiva | 7:30:00
        state: Horiva | 7:30:00
        state: Horiva | 7:30:01
        state: Horiva | 7:30:01
        state: Horiva | 8:00:00)";

    // The message names the time of raising, not the alarm's value.
    QTest::newRow("earlier-time-raised-at-next-tick") << "es_ES"
                                                      << R"(
        now 9:15:00
        answer 7:30
        click
        tick)"
                                                      << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        beep
        beep
        beep
        message: Alarma establecida a las 9:15:00. | 0 | Alarma
        state: Horiva | 9:15:00)";

    QTest::newRow("earlier-time-after-raising-waits-for-midnight") << "es_ES"
                                                                   << R"(
        now 7:30:00
        answer 7:30
        click
        tick
        answer 7:00
        click
        now 7:30:01
        tick
        now 0:00:00
        tick
        now 7:00:00
        tick)"
                                                                   << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: Horiva | 7:30:00
        state: Horiva | 7:30:00
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00
        state: Horiva | 7:30:00
        state: Horiva | 7:30:00
        state: Horiva | 7:30:01
        state: Horiva | 7:30:01
        state: Horiva | 0:00:00
        state: Horiva | 0:00:00
        beep
        beep
        beep
        message: Alarma establecida a las 7:00:00. | 0 | Alarma
        state: Horiva | 7:00:00)";

    QTest::newRow("alarm-at-midnight-raised-once-until-changed") << "es_ES"
                                                                 << R"(
        answer 0:00:00
        click
        tick
        now 12:00:00
        tick
        now 0:00:00
        tick
        answer 0:00:05
        click
        now 0:00:01
        tick
        now 0:00:05
        tick)"
                                                                 << R"(
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        beep
        beep
        beep
        message: Alarma establecida a las 0:00:00. | 0 | Alarma
        state: Horiva | 0:00:00
        state: Horiva | 0:00:00
        state: Horiva | 12:00:00
        state: Horiva | 12:00:00
        state: Horiva | 0:00:00
        state: Horiva | 0:00:00
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 0:00:00
        state: Horiva | 0:00:00
        state: Horiva | 0:00:00
        state: Horiva | 0:00:01
        state: Horiva | 0:00:01
        beep
        beep
        beep
        message: Alarma establecida a las 0:00:05. | 0 | Alarma
        state: Horiva | 0:00:05)";

    QTest::newRow("clearing-rearms-for-the-next-alarm") << "es_ES"
                                                        << R"(
        now 7:30:00
        answer 7:30
        click
        tick
        cancel
        click
        now 7:30:01
        tick
        answer 7:00
        click
        now 7:30:02
        tick)"
                                                        << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: Horiva | 7:30:00
        state: Horiva | 7:30:00
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00
        state: Horiva | 7:30:00
        state: Horiva | 7:30:00
        state: Horiva | 7:30:01
        state: Horiva | 7:30:01
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva | 7:30:01
        state: Horiva | 7:30:01
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:02. | 0 | Alarma
        state: Horiva | 7:30:02)";

    // Cancel lands in the alarm too: the next prompt offers the empty text.
    QTest::newRow("entries-offered-back") << "es_ES"
                                          << R"(
        answer 7:30
        click
        click
        answer hola
        click
        click
        answer
        click
        click)"
                                          << R"(
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        message: La hora no es válida. | 0 |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | hola
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |)";

    QTest::newRow("invalid-entry-keeps-alarm-off") << "es_ES"
                                                   << R"(
        now 7:30:00
        answer 7:61
        click
        tick)"
                                                   << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        message: La hora no es válida. | 0 |
        state: Horiva |
        state: Horiva | 7:30:00)";

    QTest::newRow("date-after-day-zero-never-reached") << "es_ES"
                                                       << R"(
        now 23:59:59
        answer 5/1/2030 7:00
        click
        tick
        click)"
                                                       << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        state: Horiva | 23:59:59
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 5/1/2030 7:00:00
        state: Horiva | 23:59:59)";

    QTest::newRow("date-before-day-zero-reached-at-once-and-never-later") << "es_ES"
                                                                          << R"(
        now 0:00:00
        answer 1/1/1800 7:00
        click
        tick
        now 7:00:00
        tick
        now 0:00:01
        tick)"
                                                                          << R"(
        state: Horiva |
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        beep
        beep
        beep
        message: Alarma establecida a las 0:00:00. | 0 | Alarma
        state: Horiva | 0:00:00
        state: Horiva | 0:00:00
        state: Horiva | 7:00:00
        state: Horiva | 7:00:00
        state: Horiva | 0:00:01)";

    // Minimised only the minute is compared: whole hours keep the old hour until it changes.
    QTest::newRow("minimised-caption") << "es_ES"
                                       << R"(
        now 7:05:09
        tick
        minimize
        now 7:05:40
        tick
        now 9:05:50
        tick
        now 9:06:00
        tick
        restore
        tick)"
                                       << R"(
        state: Horiva |
        state: Horiva | 7:05:09
        state: 7:05 | 7:05:09
        state: 7:05 | 7:05:09
        state: 7:05 | 7:05:09
        state: 7:05 | 7:05:09
        state: 7:05 | 7:05:09
        state: 7:05 | 7:05:09
        state: 9:06 | 7:05:09
        state: Horiva | 7:05:09
        state: Horiva | 9:06:00)";

    QTest::newRow("minimised-alarm-still-raised") << "es_ES"
                                                  << R"(
        answer 7:30
        click
        minimize
        now 7:30:00
        tick)"
                                                  << R"(
        state: Horiva |
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva |
        state: 0:00 |
        state: 0:00 |
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: 7:30 |)";

    QTest::newRow("american-texts") << "en_US"
                                    << R"(
        now 19:29:59
        tick
        answer 7:30 PM
        click
        now 19:30:00
        tick
        click
        minimize)"
                                    << R"(
        state: Horiva |
        state: Horiva | 7:29:59 PM
        state: Horiva | 7:29:59 PM
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva |
        state: Horiva | 7:29:59 PM
        state: Horiva | 7:29:59 PM
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00 PM. | 0 | Alarma
        state: Horiva | 7:30:00 PM
        ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00 PM
        state: Horiva | 7:30:00 PM
        state: 7:30 PM | 7:30:00 PM)";

    QTest::newRow("malformed-commands") << "es_ES"
                                        << R"(
        now 7:60:00
        now
        ring
        tick now)"
                                        << R"(
        error: expected "now H:MM:SS" with a time of day
        error: expected "now H:MM:SS" with a time of day
        error: unknown command "ring"
        error: "tick" takes nothing after it)";
}

void TestAlarmLogic::scripts()
{
    QFETCH(QString, locale);
    QFETCH(QString, commands);
    QFETCH(QString, expected);
    const LocaleGuard guard((QLocale(locale)));

    AlarmScript script;
    QCOMPARE(script.caption(), QStringLiteral("Horiva"));
    QCOMPARE(replay(script, commands), lines(expected));
}

// A display whose caption the test sets, as a window manager or a locale change might.
class FakeDisplay : public AlarmDisplay
{
public:
    bool isMinimized() const override { return minimized; }
    QString caption() const override { return captionText; }
    void setCaption(const QString &caption) override { captionText = caption; }
    QString timeLabelText() const override { return label; }
    void setTimeLabelText(const QString &text) override { label = text; }

    bool minimized = true;
    QString captionText;
    QString label;
};

void TestAlarmLogic::unreadableCaptionIsRewritten()
{
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    FakeDisplay display;
    AlarmLogic logic(services, display);
    logic.Load();
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 5, 0));
    display.captionText = QStringLiteral("Horiva");
    logic.Tick();
    QCOMPARE(display.captionText, QStringLiteral("7:05"));
    QVERIFY(display.label.isEmpty());
    QVERIFY(services.calls().isEmpty());
}

// Qt goes on delivering timer ticks inside the alarm's message box. They keep the label up to
// date but must not raise the alarm again, and the alarm counts as sounded only once the box
// has been closed.
void TestAlarmLogic::ticksDuringTheAlarmBoxDoNotRaiseItAgain()
{
    const LocaleGuard guard(LocaleGuard::spanish());

    AlarmScript script;
    QStringList output;
    QString error;
    QVERIFY(script.run(QStringLiteral("answer 7:30"), output, error));
    QVERIFY(script.run(QStringLiteral("click"), output, error));
    QVERIFY(script.run(QStringLiteral("now 7:30:00"), output, error));

    QStringList labelsInsideBox;
    bool notSoundedInsideBox = true;
    const qsizetype callsBeforeBox = 4; // three beeps and the message
    script.services().setWhileModal([&] {
        QCOMPARE(script.services().calls().size(), callsBeforeBox);
        for (int second = 1; second <= 4; ++second) {
            script.services().setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, second));
            script.logic().Tick();
            labelsInsideBox << script.timeLabelText();
            notSoundedInsideBox = notSoundedInsideBox && !script.logic().AlarmSounded();
        }
        QCOMPARE(script.services().calls().size(), callsBeforeBox);
    });
    output.clear();
    QVERIFY(script.run(QStringLiteral("tick"), output, error));

    QVERIFY(notSoundedInsideBox);
    QVERIFY(script.logic().AlarmSounded());
    const QStringList expectedLabels = { QStringLiteral("7:30:01"), QStringLiteral("7:30:02"),
        QStringLiteral("7:30:03"), QStringLiteral("7:30:04") };
    QCOMPARE(labelsInsideBox, expectedLabels);
    QCOMPARE(output, lines(R"(
        beep
        beep
        beep
        message: Alarma establecida a las 7:30:00. | 0 | Alarma
        state: Horiva | 7:30:04)"));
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
