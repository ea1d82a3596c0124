// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmwindow.h"
#include "eventcounter.h"
#include "fontchoice.h"
#include "localeguard.h"
#include "services/recordingservices.h"
#include "texts/timetexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the font command with a scripted choice, or Cancel, and remembers the flags it got.
class ScriptedChooser : public FontChooser
{
public:
    // Records the flags before answering, so a test can check what the window asked for even when
    // the answer is empty. The starting font and the parent are ignored.
    std::optional<FontChoice> chooseFont(int flags, const FontChoice &, QWidget *) override
    {
        flagsSeen = flags;
        return answer;
    }

    std::optional<FontChoice> answer;
    // -1 means chooseFont was never called. The tests compare it with the flags the window
    // actually passed.
    int flagsSeen = -1;
};

// Takes a copy of the label's font properties and text colour when it is built, so each one can be
// compared on its own. Changes made to the label later do not show in it.
struct LabelLook
{
    QString family;
    qreal pointSize;
    // Read from the palette's WindowText role, the role a QLabel draws its text with.
    QColor color;
    bool bold, italic, underline, strikeOut;

    explicit LabelLook(const QLabel *label)
        : family(label->font().family())
        , pointSize(label->font().pointSizeF())
        , color(label->palette().color(QPalette::WindowText))
        , bold(label->font().bold())
        , italic(label->font().italic())
        , underline(label->font().underline())
        , strikeOut(label->font().strikeOut())
    {
    }
};

// A point on the window's background, right of and below the time label: the label covers
// 8, 8 to 121, 37 of the 134 × 52 client area.
constexpr QPoint OnTheBackground(128, 46);

} // namespace

// Registers the optional choice as a metatype so that QTest::addColumn can use it as a data column
// in fontAppliedInOrder_data.
Q_DECLARE_METATYPE(std::optional<FontChoice>)

class TestAlarmWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowAsLaidOut();
    void ticksShowTheTime();
    void onlyTheBackgroundOpensThePrompt();
    void keysOpenThePrompt_data();
    void keysOpenThePrompt();
    void menuAccessKeys();
    void minimisedCaption();
    void tickRepaintsOnlyTheLabel_data();
    void tickRepaintsOnlyTheLabel();
    void ticksGoOnInsideTheAlarmBox();
    void fontAppliedInOrder_data();
    void fontAppliedInOrder();
    void largeFontKeepsTheLabelsSize();
    void exitAndCloseEndTheProgram();

private:
    // Every test reads Spanish times.
    const LocaleGuard m_locale { LocaleGuard::spanish() };
};

// Runs after every test function, once that test's stack objects are gone. A prompt, message box
// or window still open at that point fails the test.
void TestAlarmWindow::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The caption is compared before show and again after the window is exposed, and the two texts
// differ, so showing the window rewrites its title.
void TestAlarmWindow::windowAsLaidOut()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    QCOMPARE(window.windowTitle(), QStringLiteral("Reloj con alarma"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Horiva"));

    // Client area 2010 x 780 twips below the menu bar; fixed; minimise button, no maximise.
    QCOMPARE(window.centralWidget()->size(), QSize(134, 52));
    // Equal minimum and maximum sizes are how a fixed size shows through Qt's size constraints.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Only checks that the icon resource is compiled in, not that the window uses it.
    QVERIFY(QFile::exists(QStringLiteral(":/icons/horiva-32.png")));

    auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));
    QVERIFY(label);
    // Starts at 8, 8 and is 113 × 29, so it ends at 121, 37. That leaves OnTheBackground, at 128,
    // 46, outside the label.
    QCOMPARE(label->geometry(), QRect(8, 8, 113, 29));
    QCOMPARE(label->font().pointSize(), 12);
    QVERIFY(label->font().bold());
    // Nothing has ticked yet, so the label starts empty.
    QVERIFY(label->text().isEmpty());

    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    // A 500 ms interval gives two ticks a second, so a new second appears at most half a second
    // late.
    QCOMPARE(timer->interval(), 500);

    // Two commands straight on the menu bar, no drop-down lists.
    const QList<QAction *> commands = window.menuBar()->actions();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0]->objectName(), QStringLiteral("mnuFormat"));
    QCOMPARE(commands[0]->text(), QStringLiteral("&Formato"));
    QCOMPARE(commands[1]->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(commands[1]->text(), QStringLiteral("&Salir"));
    // A null menu() means each action is a command fired directly, not a drop-down.
    QVERIFY(!commands[0]->menu() && !commands[1]->menu());
}

// Calls tick() directly with a recorded time instead of waiting for the timer. Under the Spanish
// locale, 7, 5, 9 reads "7:05:09": the hour is unpadded, while minutes and seconds take two
// digits.
void TestAlarmWindow::ticksShowTheTime()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    window.show();
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 5, 9));
    window.tick();
    QCOMPARE(
        window.findChild<QLabel *>(QStringLiteral("lblTime"))->text(), QStringLiteral("7:05:09"));
}

void TestAlarmWindow::onlyTheBackgroundOpensThePrompt()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));

    // The point is relative to the label. A click on the label itself must record no call.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(services.calls(), QStringList());

    // The queued text is what the recorded prompt returns. It is queued before the click because
    // the prompt is asked during the click.
    services.queueText(QStringLiteral("7:30"));
    QTest::mouseClick(window.centralWidget(), Qt::LeftButton, {}, OnTheBackground);
    // An ask record holds the prompt, the title and the default text. The default is empty because
    // no alarm is set yet.
    QCOMPARE(services.takeCalls(),
        QStringList(
            QStringLiteral("ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | ")));
    // The typed "7:30" is stored with its seconds filled in as ":00".
    QCOMPARE(window.logic().AlarmTime().text(), QStringLiteral("7:30:00"));
}

// Only unmodified Return, keypad Enter and Space open the prompt. Auto-repeat, Shift, Ctrl and Alt
// all block it, and so does any other key.
void TestAlarmWindow::keysOpenThePrompt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("opens");

    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << true;
    // Keypad Enter arrives with KeypadModifier, which must not count as one of the blocking
    // modifiers.
    QTest::newRow("keypad-enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << true;
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("held-return-repeats-nothing")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("shift-return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false << false;
    QTest::newRow("ctrl-space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << false << false;
    QTest::newRow("alt-return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false << false;
    QTest::newRow("other-key") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << false;
}

// The keys open the very prompt a click on the background opens; Cancel there clears the alarm.
void TestAlarmWindow::keysOpenThePrompt()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, opens);

    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The event is built by hand so it carries the row's autoRepeat flag. It is delivered
    // synchronously through sendEvent, so the checks that follow see its effect.
    const auto press = [&] {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(&window, &event);
    };

    // Queued even for rows that must not open, so a wrongly opened prompt would set 7:30:00 and
    // fail the AlarmTime check.
    services.queueText(QStringLiteral("7:30"));
    press();
    if (!opens) {
        QCOMPARE(services.calls(), QStringList());
        QCOMPARE(window.logic().AlarmTime().text(), QString());
        return;
    }
    QCOMPARE(services.takeCalls(),
        QStringList(
            QStringLiteral("ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | ")));
    QCOMPARE(window.logic().AlarmTime().text(), QStringLiteral("7:30:00"));

    press(); // nothing queued: Cancel
    // The prompt now offers the current alarm, 7:30:00, as its default text.
    QCOMPARE(services.takeCalls(),
        QStringList(QStringLiteral(
            "ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | 7:30:00")));
    // Cancel returns no text, and the alarm is cleared to an empty time.
    QCOMPARE(window.logic().AlarmTime().text(), QString());
}

// Return and Space take nothing from the menu bar's access keys.
void TestAlarmWindow::menuAccessKeys()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    window.show();
    // Shortcuts go to the active window; on X with no window manager nothing else activates it.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Alt+F fires Formato. flagsSeen changing from -1 to 259 proves the chooser was asked. No
    // answer is scripted, so the chooser cancels.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(chooser.flagsSeen, 259);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    // Alt+S fires Salir, which records "end".
    QCOMPARE(services.takeCalls(), QStringList(QStringLiteral("end")));
}

// The time is recorded before show. QTRY_COMPARE waits because the minimised and restored states
// reach the window through the window system, not at once.
void TestAlarmWindow::minimisedCaption()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(19, 45, 0));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(Qt::WindowMinimized);
    // While minimised, the caption shows hours and minutes only, without seconds.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("19:45"));
    window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Horiva"));
}

// The first row repeats the second already shown by the earlier tick; the second row moves on by
// one second.
void TestAlarmWindow::tickRepaintsOnlyTheLabel_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("labelPaints");

    QTest::newRow("second-already-shown") << "7:05:09" << 0;
    QTest::newRow("new-second") << "7:05:10" << 1;
}

// A tick in a second already shown paints nothing; one that changes the text paints the label
// alone, not the window, its menu bar or the background beneath.
void TestAlarmWindow::tickRepaintsOnlyTheLabel()
{
    QFETCH(QString, next);
    QFETCH(int, labelPaints);

    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 5, 9));
    window.tick();
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));
    QTRY_COMPARE(label->text(), QStringLiteral("7:05:09"));
    // Lets the paints from show and from the first tick drain before counting starts, so they are
    // not counted against the second tick.
    QTest::qWait(50);

    // Counts Paint events on the label; watch adds the window, its menu bar and the central widget
    // to the same counter.
    EventCounter paints(QEvent::Paint, label);
    const QList<QWidget *> others = { &window, window.menuBar(), window.centralWidget() };
    for (QWidget *widget : others)
        paints.watch(widget);
    // TextToTime parses the row's text into the next recorded time, and the result is dereferenced
    // directly.
    services.setCurrentTime(*TextToTime(next));
    window.tick();
    QCOMPARE(label->text(), next);
    // Gives any repaint that the text change scheduled time to be delivered before the counts are
    // read.
    QTest::qWait(100);
    QCOMPARE(paints.count(label), labelPaints);
    for (QWidget *widget : others)
        QCOMPARE(paints.count(widget), 0);
}

// The alarm's beeps and its message box come after the tick that found it due has returned; the
// timer goes on ticking while the beeps sound and while the box is open, keeping the label and,
// minimised, the caption up to date, and raises nothing more.
void TestAlarmWindow::ticksGoOnInsideTheAlarmBox()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmWindow window(services, &chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));
    // Sets a 7:30 alarm through the background prompt. takeCalls then discards the ask record so
    // only the alarm's own calls remain.
    services.queueText(QStringLiteral("7:30"));
    QTest::mouseClick(window.centralWidget(), Qt::LeftButton, {}, OnTheBackground);
    services.takeCalls();

    bool labelFollowedWhileBeeping = false;
    QStringList callsWhileBeeping;
    // Runs while the beeps sound. It saves the calls recorded so far, moves the clock on, and
    // spins the event loop until the label follows, which proves the timer still ticks.
    services.setWhileBeeping([&] {
        callsWhileBeeping = services.calls();
        services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 2));
        // qWaitFor processes events until the predicate holds and returns false if it times out.
        labelFollowedWhileBeeping = QTest::qWaitFor([&] { return label->text() == u"7:30:02"; });
    });
    bool labelFollowed = false;
    bool captionFollowed = false;
    // Starts true so that the final check fails if the modal callback never ran.
    bool soundedInsideBox = true;
    // Runs while the message box is open. It checks that the label follows, then minimises the
    // window and checks that the caption follows, all inside the box.
    services.setWhileModal([&] {
        services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 5));
        labelFollowed = QTest::qWaitFor([&] { return label->text() == u"7:30:05"; });
        window.setWindowState(Qt::WindowMinimized);
        services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 31, 0));
        captionFollowed = QTest::qWaitFor([&] { return window.windowTitle() == u"7:31"; });
        // Read inside the box; the test expects AlarmSounded to still be false here and true once
        // the box has closed.
        soundedInsideBox = window.logic().AlarmSounded();
    });
    // Moving the clock to the alarm time lets the next timer tick find it due. Nothing is recorded
    // synchronously, so QTRY_VERIFY waits for the first call.
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 30, 0));
    QTRY_VERIFY(!services.calls().isEmpty());

    QVERIFY(labelFollowedWhileBeeping);
    // All three beeps were already recorded when the beeping callback ran, and the message was not
    // yet.
    QCOMPARE(callsWhileBeeping, QStringList(3, QStringLiteral("beep")));
    QVERIFY(labelFollowed);
    QVERIFY(captionFollowed);
    QVERIFY(!soundedInsideBox);
    QVERIFY(window.logic().AlarmSounded());
    // The box names the time it opened, after the beeps.
    const QStringList raisedOnce
        = { QStringLiteral("beep"), QStringLiteral("beep"), QStringLiteral("beep"),
              QStringLiteral("message: Alarma establecida a las 7:30:02. | 0 | Alarma") };
    // The message names 7:30:02, the clock as moved during the beeps. No second alarm is recorded
    // after the later ticks at 7:30:05 and 7:31.
    QCOMPARE(services.takeCalls(), raisedOnce);
}

void TestAlarmWindow::fontAppliedInOrder_data()
{
    QTest::addColumn<std::optional<FontChoice>>("answer");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("effects"); // bold off, italic, underline and strike-through on

    // Fields in aggregate order: name, size, colour, bold, italic, underline, strike-through.
    const FontChoice full { QStringLiteral("DejaVu Serif"), 20.5f, QColor(Qt::red), false, true,
        true, true };
    FontChoice badSize = full;
    badSize.size = 0;
    FontChoice sizeBeyondTheChooser = full;
    // One step past the chooser's maximum, so the size is out of range even though it is not zero.
    sizeBeyondTheChooser.size = MaximumFontSize + 1;
    FontChoice badColor = full;
    badColor.color = QColor();
    // The application palette's WindowText, which the label keeps when no colour gets applied.
    const QColor black = QApplication::palette().color(QPalette::WindowText);

    QTest::newRow("all-applied") << std::optional(full) << "DejaVu Serif" << 20.5 << QColor(Qt::red)
                                 << true;
    // Cancel leaves the label's starting family and its 12-point size.
    QTest::newRow("cancel-applies-nothing")
        << std::optional<FontChoice>() << "MS Sans Serif" << 12.0 << black << false;
    // A value the label cannot take ends the command; what came before it stays applied.
    QTest::newRow("bad-size-after-name")
        << std::optional(badSize) << "DejaVu Serif" << 12.0 << black << false;
    QTest::newRow("size-beyond-the-choosers-range")
        << std::optional(sizeBeyondTheChooser) << "DejaVu Serif" << 12.0 << black << false;
    // Family and size are applied before the colour is rejected, which shows the order is name,
    // size, colour, then effects.
    QTest::newRow("bad-colour-after-size")
        << std::optional(badColor) << "DejaVu Serif" << 20.5 << black << false;
}

void TestAlarmWindow::fontAppliedInOrder()
{
    QFETCH(std::optional<FontChoice>, answer);
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(QColor, color);
    QFETCH(bool, effects);

    RecordingServices services;
    ScriptedChooser chooser;
    chooser.answer = answer;
    AlarmWindow window(services, &chooser);
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));
    // The window is never shown. The scripted chooser answers at once, so trigger() applies the
    // choice before it returns.
    window.findChild<QAction *>(QStringLiteral("mnuFormat"))->trigger();

    QCOMPARE(chooser.flagsSeen, 259);
    const LabelLook look(label);
    QCOMPARE(look.family, family);
    QCOMPARE(look.pointSize, pointSize);
    QCOMPARE(look.color, color);
    QCOMPARE(look.bold, !effects);
    QCOMPARE(look.italic, effects);
    QCOMPARE(look.underline, effects);
    QCOMPARE(look.strikeOut, effects);
    // The font command records nothing in the services; only the chooser takes part.
    QCOMPARE(services.calls(), QStringList());
}

void TestAlarmWindow::largeFontKeepsTheLabelsSize()
{
    RecordingServices services;
    ScriptedChooser chooser;
    // Only name, size, colour and bold are given, so the other effect flags take their default
    // values.
    chooser.answer = FontChoice { QStringLiteral("DejaVu Sans"), 72, QColor(Qt::blue), true };
    AlarmWindow window(services, &chooser);
    window.show();
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(23, 59, 59));
    // The tick gives the label text, whose 72-point size hint would exceed the label if the label
    // were allowed to grow.
    window.tick();
    const QRect labelBefore = label->geometry();
    const QSize windowBefore = window.size();
    window.findChild<QAction *>(QStringLiteral("mnuFormat"))->trigger();
    QCOMPARE(label->font().pointSize(), 72);
    // Neither the label nor the window resizes to fit the larger font.
    QCOMPARE(label->geometry(), labelBefore);
    QCOMPARE(window.size(), windowBefore);
}

// Each block owns its objects, so the first window is destroyed before the second one is built.
void TestAlarmWindow::exitAndCloseEndTheProgram()
{
    {
        RecordingServices services;
        ScriptedChooser chooser;
        AlarmWindow window(services, &chooser);
        window.show();
        services.queueText(QStringLiteral("7:30"));
        QTest::mouseClick(window.centralWidget(), Qt::LeftButton, {}, OnTheBackground);
        services.takeCalls();
        // Exit records "end" even while an alarm is set.
        window.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(services.takeCalls(), QStringList(QStringLiteral("end")));
    }
    {
        RecordingServices services;
        ScriptedChooser chooser;
        AlarmWindow window(services, &chooser);
        window.show();
        // close() returning true means the close was accepted. Closing records the same "end" as
        // Exit.
        QVERIFY(window.close());
        QCOMPARE(services.takeCalls(), QStringList(QStringLiteral("end")));
    }
}

QTEST_MAIN(TestAlarmWindow)
#include "tst_alarmwindow.moc"
