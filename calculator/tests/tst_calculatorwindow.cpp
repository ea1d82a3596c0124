// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorwindow.h"

#include "calculatorbuttons.h"
#include "calculatorkeys.h"
#include "eventcounter.h"
#include "startup/fontfallbacks.h"
#include "localeguard.h"
#include "services/recordingservices.h"
#include "widgets/resultannouncer.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMetaEnum>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace {

// The engine operation a button stands for, with the caption the button must pass to it.
using Key = std::function<void(CalculatorEngine &)>;

Key numberKey(const QString &caption)
{
    return [caption](CalculatorEngine &engine) { engine.Number(caption); };
}

Key operatorKey(const QString &caption)
{
    return [caption](CalculatorEngine &engine) { engine.Operator(caption); };
}

Key plainKey(void (CalculatorEngine::*operation)())
{
    return [operation](CalculatorEngine &engine) { (engine.*operation)(); };
}

// Null where there is no such button: the test function checks, so that a failure stops it.
QPushButton *button(const CalculatorWindow &window, const QString &name)
{
    return window.findChild<QPushButton *>(name);
}

// Clicks the button with the object name `name`; false where there is none, so that the test
// function stops.
[[nodiscard]] bool clickButton(const CalculatorWindow &window, const QString &name)
{
    QPushButton *pressed = button(window, name);
    if (!pressed)
        return false;
    QTest::mouseClick(pressed, Qt::LeftButton);
    return true;
}

QString readoutText(const CalculatorWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("Readout"))->text();
}

// The names of the buttons drawn pressed.
QStringList buttonsDown(const CalculatorWindow &window)
{
    QStringList down;
    for (const QPushButton *each : window.findChildren<QPushButton *>()) {
        if (each->isDown())
            down << each->objectName();
    }
    return down;
}

// A row tag for a key of the keyboard: its name in Qt ("Key_Return").
const char *keyTag(Qt::Key qtKey)
{
    return QMetaEnum::fromType<Qt::Key>().valueToKey(qtKey);
}

// A style that lets a text run past the rectangle it is drawn in.
class UnclippedTextStyle : public QProxyStyle
{
public:
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(
            painter, rect, flags | Qt::TextDontClip, palette, enabled, text, role);
    }
};

// Shows the window as the active one, as a user's would be; false when it does not become
// active. On a bare X server there is no window manager to hand a new window the focus.
[[nodiscard]] bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

[[nodiscard]] bool showExposed(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// A window on a Spanish desktop, its desktop services recorded; the test shows it.
struct SpanishCalculator
{
    const LocaleGuard guard { LocaleGuard::spanish() };
    RecordingServices services;
    CalculatorWindow window { services };
};

} // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestCalculatorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void eachButtonPassesItsCaption_data();
    void eachButtonPassesItsCaption();
    void chainByClicks_data();
    void chainByClicks();
    void divisionByZeroMessage();
    void focusOrder();
    void spaceOnFocusedButtonIsAClick();
    void readoutIgnoresClicks();
    void keysActAtOnce_data();
    void keysActAtOnce();
    void keysAndClicksInOrder_data();
    void keysAndClicksInOrder();
    void fastTypingGivesEveryKey_data();
    void fastTypingGivesEveryKey();
    void autoRepeatRepeatsTheKey();
    void escapeEndsAHeldPressUnclicked();
    void copyAndPaste_data();
    void copyAndPaste();
    void pasteRefusesWhatIsNoNumber_data();
    void pasteRefusesWhatIsNoNumber();
    void readersAreToldResultsNotTypedKeys();
    void readoutFollowsThePalette_data();
    void readoutFollowsThePalette();
    void longNumbersStayInsideTheFrame_data();
    void longNumbersStayInsideTheFrame();
    void layout_data();
    void layout();
    void captionsFitTheirControls();
    void windowFrame();
};

void TestCalculatorWindow::initTestCase()
{
    // The fonts the program draws with, as main() sets them up.
    installFontFallbacks();
}

void TestCalculatorWindow::cleanup()
{
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window or box was left open");
}

void TestCalculatorWindow::eachButtonPassesItsCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Key>("key");

    for (int digit = 0; digit <= 9; ++digit) {
        const QString caption = QString::number(digit);
        QTest::addRow("Number(%d)", digit)
            << QStringLiteral("Number(%1)").arg(digit) << caption << numberKey(caption);
    }
    const std::pair<int, const char *> operators[] = {
        { 0, "/" },
        { 1, "+" },
        { 2, "*" },
        { 3, "-" },
        { 4, "=" },
        { 7, "x^y" },
    };
    for (const auto &[index, caption] : operators) {
        QTest::addRow("Operator(%d)", index)
            << QStringLiteral("Operator(%1)").arg(index) << QString::fromLatin1(caption)
            << operatorKey(QString::fromLatin1(caption));
    }
    QTest::newRow("Decimal") << "Decimal"
                             << "." << plainKey(&CalculatorEngine::Decimal);
    QTest::newRow("Percent") << "Percent"
                             << "%" << plainKey(&CalculatorEngine::Percent);
    QTest::newRow("Cancel") << "Cancel"
                            << "C" << plainKey(&CalculatorEngine::Cancel);
    QTest::newRow("CancelEntry") << "CancelEntry"
                                 << "CE" << plainKey(&CalculatorEngine::CancelEntry);
    QTest::newRow("Pi") << "Pi" << QString(QChar(0x03C0)) << plainKey(&CalculatorEngine::Pi);
    QTest::newRow("Cuadrado") << "Cuadrado"
                              << "x^2" << plainKey(&CalculatorEngine::Square);
    QTest::newRow("Cubo") << "Cubo"
                          << "x^3" << plainKey(&CalculatorEngine::Cube);
    QTest::newRow("Inverso") << "Inverso"
                             << "1/x" << plainKey(&CalculatorEngine::Reciprocal);
}

// The button is clicked in the middle of 8 + 5 _ 2 =, where every key leads somewhere else, and
// a twin engine is fed the same keys with the caption from the table. After each click the
// readout must show exactly what the twin's does, so a button that passes another caption (or
// runs another operation) shows up at the latest by the "=".
void TestCalculatorWindow::eachButtonPassesItsCaption()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(Key, key);
    SpanishCalculator calculator;
    QVERIFY(showExposed(calculator.window));

    RecordingServices twinServices;
    CalculatorEngine twin(twinServices);
    twin.Load();
    QCOMPARE(readoutText(calculator.window), twin.readout());

    QPushButton *target = button(calculator.window, name);
    QVERIFY(target);
    QCOMPARE(target->text(), caption);
    QCOMPARE(target->accessibleName(), name == "Pi" ? QStringLiteral("pi") : caption);

    const std::pair<QString, Key> steps[] = {
        { QStringLiteral("Number(8)"), numberKey(QStringLiteral("8")) },
        { QStringLiteral("Operator(1)"), operatorKey(QStringLiteral("+")) },
        { QStringLiteral("Number(5)"), numberKey(QStringLiteral("5")) },
        { name, key },
        { QStringLiteral("Number(2)"), numberKey(QStringLiteral("2")) },
        { QStringLiteral("Operator(4)"), operatorKey(QStringLiteral("=")) },
    };
    for (const auto &[stepName, stepKey] : steps) {
        QVERIFY2(clickButton(calculator.window, stepName), qPrintable(stepName));
        stepKey(twin);
        QCOMPARE(readoutText(calculator.window), twin.readout());
        QCOMPARE(calculator.window.engine().readout(), twin.readout());
    }
    QCOMPARE(calculator.services.calls(), twinServices.calls());
}

void TestCalculatorWindow::chainByClicks_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("readouts");

    QTest::newRow("chain-applies-left-to-right") << QStringList {
        "Number(8)", "Operator(1)", "Number(2)", "Operator(2)", "Number(3)", "Operator(4)"
    } << QStringList { "8,", "8,", "2,", "10", "3,", "30" };
    QTest::newRow("decimal-comma-and-sign") << QStringList {
        "Operator(3)", "Decimal", "Number(5)", "Operator(1)", "Number(1)", "Operator(4)"
    } << QStringList { "-0,", "-0,", "-0,5", "-0,5", "1,", "0,5" };
    QTest::newRow("cancel-clears-the-chain") << QStringList { "Number(9)", "Operator(2)", "Cancel",
        "Number(4)", "Operator(4)" } << QStringList { "9,", "9,", "0,", "4,", "4," };
}

void TestCalculatorWindow::chainByClicks()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, readouts);
    SpanishCalculator calculator;
    QVERIFY(showExposed(calculator.window));
    QCOMPARE(readoutText(calculator.window), QStringLiteral("0,"));

    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(clickButton(calculator.window, names[i]), qPrintable(names[i]));
        QCOMPARE(readoutText(calculator.window), readouts[i]);
    }
    QVERIFY(calculator.services.calls().isEmpty());
}

void TestCalculatorWindow::divisionByZeroMessage()
{
    SpanishCalculator calculator;
    QVERIFY(showExposed(calculator.window));

    // While the box is "open", the readout has not yet been rewritten.
    QString readoutDuringMessage;
    calculator.services.setWhileModal(
        [&] { readoutDuringMessage = readoutText(calculator.window); });
    for (const char *name : { "Number(8)", "Operator(0)", "Number(0)", "Operator(4)" })
        QVERIFY2(clickButton(calculator.window, QString::fromLatin1(name)), name);

    QCOMPARE(calculator.services.calls(),
        QStringList { QStringLiteral("message: No se puede dividir entre cero | 48 | "
                                     "Calculadora") });
    QCOMPARE(readoutDuringMessage, QStringLiteral("0,"));
    QCOMPARE(readoutText(calculator.window), QStringLiteral("8,"));
}

void TestCalculatorWindow::focusOrder()
{
    RecordingServices services;
    CalculatorWindow window(services);
    QVERIFY(showActive(window));

    const QStringList order = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "CE", "+",
        "-", "*", "/", "=", "%", ".", "pi", "x^y", "1/x", "x^2", "x^3", "0" };
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited << focused->accessibleName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
}

void TestCalculatorWindow::spaceOnFocusedButtonIsAClick()
{
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));

    // The focus opens on "0": Space enters a zero, Tab moves on to "1".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("01,"));
    // A digit typed on the keyboard is the click of its own button; the focus stays on "1".
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_7);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("017,"));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestCalculatorWindow::readoutIgnoresClicks()
{
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    QPushButton *four = button(calculator.window, QStringLiteral("Number(4)"));
    QPushButton *two = button(calculator.window, QStringLiteral("Number(2)"));
    QVERIFY(four && two);
    QTest::mouseClick(four, Qt::LeftButton);
    QWidget *focusBefore = QApplication::focusWidget();

    auto *readout = calculator.window.findChild<QLabel *>(QStringLiteral("Readout"));
    QVERIFY(readout);
    QCOMPARE(readout->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(readout, Qt::LeftButton);
    QTest::mouseDClick(readout, Qt::LeftButton);
    QTest::mouseClick(readout, Qt::RightButton);

    QCOMPARE(readout->text(), QStringLiteral("4,"));
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(readout->selectedText(), QString());
    QVERIFY(calculator.services.calls().isEmpty());
    // The next digit still goes on with the same number.
    QTest::mouseClick(two, Qt::LeftButton);
    QCOMPARE(readout->text(), QStringLiteral("42,"));
}

void TestCalculatorWindow::keysActAtOnce_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("key"); // the name the engine is given; empty for none
    QTest::addColumn<QString>("pressed"); // the button drawn pressed; empty for none

    // Every key of every button, from the pad's own table; what each key means is pinned by
    // tst_calculatorkeys, the buttons' places and captions by the tests above.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    for (const CalculatorButton &button : calculatorButtons()) {
        for (const Qt::Key qtKey : button.keyboardKeys) {
            if (qtKey == 0)
                continue;
            QTest::addRow("%s-%s", button.objectName, keyTag(qtKey))
                << int(qtKey) << none << button.keyName() << QString::fromLatin1(button.objectName);
        }
    }
    QTest::newRow("keypad-digit") << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "4"
                                  << "Number(4)";
    QTest::newRow("backspace-has-no-button") << int(Qt::Key_Backspace) << none << "bs"
                                             << "";
    QTest::newRow("ctrl-digit-is-no-key")
        << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
        << "";
    QTest::newRow("other-letter-is-no-key") << int(Qt::Key_C) << none << ""
                                            << "";
}

// In the middle of 8 + 5, where every key leads somewhere, a key has done its work and the readout
// is drawn before control goes back to the event loop. Its button alone shows the press, for a
// moment, and no button clicks: the key was the press. The focus stays where it was.
void TestCalculatorWindow::keysActAtOnce()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, key);
    QFETCH(QString, pressed);
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    RecordingServices twinServices;
    CalculatorEngine twin(twinServices);
    twin.Load();
    for (const QString &step : { QStringLiteral("8"), QStringLiteral("+"), QStringLiteral("5") }) {
        const std::optional<CalculatorKey> stepKey = keyNamed(step);
        QVERIFY(stepKey);
        QVERIFY(clickButton(
            calculator.window, QString::fromLatin1(calculatorButtons()[*stepKey].objectName)));
        pressKey(twin, *stepKey);
    }

    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton *each : calculator.window.findChildren<QPushButton *>())
        clicks[each->objectName()] = std::make_unique<QSignalSpy>(each, &QPushButton::clicked);
    auto *readout = calculator.window.findChild<QLabel *>(QStringLiteral("Readout"));
    QVERIFY(readout);
    EventCounter readoutPaints(QEvent::Paint, readout);
    const QString before = readout->text();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);

    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(focused, &press);
    if (!key.isEmpty()) {
        const std::optional<CalculatorKey> named = keyNamed(key);
        QVERIFY(named);
        pressKey(twin, *named);
    }
    QCOMPARE(readout->text(), twin.readout());
    if (readout->text() != before)
        QVERIFY2(readoutPaints.count(readout) > 0, "the readout was not drawn at once");
    QCOMPARE(
        buttonsDown(calculator.window), pressed.isEmpty() ? QStringList() : QStringList(pressed));

    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(focused, &release);
    QTRY_COMPARE(buttonsDown(calculator.window), QStringList());
    for (const auto &[name, spy] : clicks)
        QVERIFY2(spy->isEmpty(), qPrintable(name));
    QCOMPARE(readout->text(), twin.readout());
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(calculator.services.calls(), twinServices.calls());
}

void TestCalculatorWindow::keysAndClicksInOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("readouts"); // after each step

    QTest::newRow("click-key-double-click")
        << QStringList { "click:8", "key:3", "double:8" } << QStringList { "8,", "83,", "838," };
    QTest::newRow("keys-between-clicks") << QStringList { "click:1", "key:+", "click:2", "key:=" }
                                         << QStringList { "1,", "1,", "2,", "3" };
    QTest::newRow("click-while-the-key-shows-its-press")
        << QStringList { "key:7", "click:7" } << QStringList { "7,", "77," };
    QTest::newRow("mouse-holds-past-the-look-of-a-key") << QStringList { "key:7", "press:7", "wait",
        "release:7" } << QStringList { "7,", "7,", "7,", "77," };
    QTest::newRow("key-while-the-mouse-holds-another-button")
        << QStringList { "press:5", "key:3", "release:5" } << QStringList { "0,", "3,", "35," };
    QTest::newRow("key-while-space-holds-the-focused-button")
        << QStringList { "space-down", "key:4", "space-up" } << QStringList { "0,", "4,", "40," };
    QTest::newRow("space-holds-past-the-look-of-a-key") << QStringList { "tab", "key:1",
        "space-down", "wait", "space-up" } << QStringList { "0,", "1,", "1,", "1,", "11," };
    QTest::newRow("escape-while-a-key-shows-its-press-clears")
        << QStringList { "tab", "key:1", "key:\x1b" } << QStringList { "0,", "1,", "0," };
}

// Clicks and keys, however close together, take effect in the order they come: a key when it is
// pressed, a click when the mouse (or Space) lets the button go. The second press of a double
// click comes as Qt delivers it, a press and then a double click. Only "wait" lets time pass.
void TestCalculatorWindow::keysAndClicksInOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, readouts);
    QCOMPARE(steps.size(), readouts.size());
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));

    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        const QString action = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        QPushButton *target = nullptr;
        if (action == u"click" || action == u"double" || action == u"press"
            || action == u"release") {
            const std::optional<CalculatorKey> key = keyNamed(argument);
            QVERIFY2(key && *key != backspaceKey, qPrintable(step));
            target = button(
                calculator.window, QString::fromLatin1(calculatorButtons()[*key].objectName));
            QVERIFY2(target, qPrintable(step));
        }
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (action == u"click") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (action == u"double") {
            QTest::mousePress(target, Qt::LeftButton);
            QTest::mouseDClick(target, Qt::LeftButton);
            QTest::mouseRelease(target, Qt::LeftButton);
        } else if (action == u"press") {
            QTest::mousePress(target, Qt::LeftButton);
        } else if (action == u"release") {
            QTest::mouseRelease(target, Qt::LeftButton);
        } else if (action == u"key") {
            QTest::keyClicks(focused, argument);
        } else if (action == u"wait") {
            // Past the moment a key's press is shown: timers fire in the order they fall due, so
            // the look's end has come once a timer started later and longer than it has fired.
            bool past = false;
            QTimer::singleShot(250, Qt::PreciseTimer, [&past] { past = true; });
            QTRY_VERIFY(past);
        } else if (action == u"tab") {
            QTest::keyClick(focused, Qt::Key_Tab);
        } else if (action == u"space-down") {
            QTest::keyPress(focused, Qt::Key_Space);
        } else if (action == u"space-up") {
            QTest::keyRelease(focused, Qt::Key_Space);
        } else {
            QFAIL(qPrintable(step));
        }
        QVERIFY2(readoutText(calculator.window) == readouts[i],
            qPrintable(QStringLiteral("after %1: %2").arg(step, readoutText(calculator.window))));
    }
    QTRY_COMPARE(buttonsDown(calculator.window), QStringList());
    QVERIFY(calculator.services.calls().isEmpty());
}

void TestCalculatorWindow::fastTypingGivesEveryKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("readout");

    QTest::newRow("sum") << "8+2="
                         << "10";
    QTest::newRow("same-key-four-times") << "5555"
                                         << "5555,";
    QTest::newRow("chain-in-order") << "1+2*3="
                                    << "9";
    QTest::newRow("percent") << "5*3%="
                             << "0,15";
    QTest::newRow("backspace-edits") << "125\b3"
                                     << "123,";
    QTest::newRow("escape-clears") << "8+2\x1b"
                                   << "0,";
}

// Keys typed with no pause between them each act, in order.
void TestCalculatorWindow::fastTypingGivesEveryKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, readout);
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    QWidget *focused = QApplication::focusWidget();

    QTest::keyClicks(&calculator.window, typed);
    QCOMPARE(readoutText(calculator.window), readout);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(calculator.services.calls().isEmpty());
}

void TestCalculatorWindow::autoRepeatRepeatsTheKey()
{
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));

    QWidget *focused = QApplication::focusWidget();
    for (bool repeated : { false, true, true, true }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"), repeated);
        QApplication::sendEvent(focused, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    QApplication::sendEvent(focused, &release);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("9999,"));
}

// With a button held down by the mouse, Escape ends the press without a click, as it does on any
// push button.
void TestCalculatorWindow::escapeEndsAHeldPressUnclicked()
{
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    QPushButton *five = button(calculator.window, QStringLiteral("Number(5)"));
    QVERIFY(five);
    QTest::mouseClick(five, Qt::LeftButton);

    QTest::mousePress(five, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!five->isDown());
    QTest::mouseRelease(five, Qt::LeftButton);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("5,"));
    QCOMPARE(buttonsDown(calculator.window), QStringList());
    // Escape on its own clears.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("0,"));
    QCOMPARE(buttonsDown(calculator.window), QStringList { QStringLiteral("Cancel") });
    QTRY_COMPARE(buttonsDown(calculator.window), QStringList());
}

void TestCalculatorWindow::copyAndPaste_data()
{
    QTest::addColumn<int>("copyKey");
    QTest::addColumn<int>("pasteKey");
    QTest::addColumn<Qt::KeyboardModifiers>("pasteModifiers");

    QTest::newRow("ctrl-c-ctrl-v")
        << int(Qt::Key_C) << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("ctrl-insert-shift-insert")
        << int(Qt::Key_Insert) << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// The copy is the readout without its trailing separator, typed keys included however fast;
// the paste shows the number as pi shows its own, and the next operator takes it.
void TestCalculatorWindow::copyAndPaste()
{
    QFETCH(int, copyKey);
    QFETCH(int, pasteKey);
    QFETCH(Qt::KeyboardModifiers, pasteModifiers);
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    QWidget *focused = QApplication::focusWidget();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();

    QTest::keyClicks(focused, QStringLiteral("12"));
    QTest::keyClick(focused, Qt::Key(copyKey), Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("12"));
    QCOMPARE(readoutText(calculator.window), QStringLiteral("12,"));

    QTest::keyClicks(focused, QStringLiteral(",5"));
    QTest::keyClick(focused, Qt::Key(copyKey), Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("12,5"));

    QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("0,"));
    QTest::keyClick(focused, Qt::Key(pasteKey), pasteModifiers);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("12,5"));
    QTest::keyClicks(focused, QStringLiteral("+1="));
    QCOMPARE(readoutText(calculator.window), QStringLiteral("13,5"));

    clipboard->setText(QStringLiteral(" 1.234,5\n"));
    QTest::keyClick(focused, Qt::Key(pasteKey), pasteModifiers);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("1234,5"));
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(calculator.services.calls().isEmpty());
}

void TestCalculatorWindow::pasteRefusesWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("clipboardText");
    QTest::newRow("empty") << "";
    QTest::newRow("sum") << "12+3";
    QTest::newRow("words") << "OS: Linux 17.2";
    QTest::newRow("beyond-double") << "1E+400";
}

// Nothing changes but a beep: the readout, and the operation going on.
void TestCalculatorWindow::pasteRefusesWhatIsNoNumber()
{
    QFETCH(QString, clipboardText);
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    QGuiApplication::clipboard()->setText(clipboardText);

    QTest::keyClicks(&calculator.window, QStringLiteral("8+25"));
    QTest::keyClick(&calculator.window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(readoutText(calculator.window), QStringLiteral("25,"));
    QCOMPARE(calculator.services.calls(), QStringList { QStringLiteral("beep") });
    // Still typing 25, still adding it to 8.
    QTest::keyClicks(&calculator.window, QStringLiteral("\b="));
    QCOMPARE(readoutText(calculator.window), QStringLiteral("10"));
}

// A result is told without the separator a typed number ends with, a refused paste or key
// briefly; the digits, "." and Backspace typed into the entry, which readers echo themselves,
// are not told at all. Typed keys and clicks alike.
void TestCalculatorWindow::readersAreToldResultsNotTypedKeys()
{
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    QWidget *focused = QApplication::focusWidget();
    auto *announcer = calculator.window.findChild<ResultAnnouncer *>();
    QVERIFY(announcer);
    QStringList announced;
    connect(announcer, &ResultAnnouncer::announced, this,
        [&announced](
            const QString &name, const QString &text) { announced << name + u'|' + text; });

    QTest::keyClicks(focused, QStringLiteral("12+7,5\b="));
    QVERIFY(clickButton(calculator.window, QStringLiteral("Inverso")));
    QGuiApplication::clipboard()->setText(QStringLiteral("doce"));
    QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("0,000001"));
    QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(focused, QStringLiteral("5"));
    QTest::keyClick(focused, Qt::Key_Delete);
    QCOMPARE(announced,
        (QStringList { "Resultado|12", "Resultado|19", "Resultado|0,0526315789473684",
            "|No es un número", "Resultado|1E-06", "|No se puede cambiar un número con exponente",
            "Resultado|0" }));
    QCOMPARE(calculator.services.calls(), QStringList(2, QStringLiteral("beep")));
}

void TestCalculatorWindow::readoutFollowsThePalette_data()
{
    QTest::addColumn<QColor>("ground"); // the palette's Base
    QTest::addColumn<QColor>("digits"); // the palette's Text

    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    // A dark scheme: black digits on its field colour would be hard to read.
    QTest::newRow("dark") << QColor(0x3D, 0x3D, 0x3D) << QColor(0xEE, 0xEE, 0xEE);
}

// The readout is drawn as a text field of the desktop's scheme is, even when the scheme changes
// while the window is open.
void TestCalculatorWindow::readoutFollowsThePalette()
{
    QFETCH(QColor, ground);
    QFETCH(QColor, digits);
    SpanishCalculator calculator;
    QVERIFY(showExposed(calculator.window));
    QPalette palette = calculator.window.palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Text, digits);
    // The window's own roles in the colours of the other scheme, which the readout must not take.
    palette.setColor(QPalette::Window, digits);
    palette.setColor(QPalette::WindowText, ground);
    calculator.window.setPalette(palette);
    QVERIFY(clickButton(calculator.window, QStringLiteral("Number(8)")));

    auto *readout = calculator.window.findChild<QLabel *>(QStringLiteral("Readout"));
    QVERIFY(readout);
    const QImage image = readout->grab().toImage();
    const QRect inside = readout->contentsRect();
    QCOMPARE(image.pixelColor(inside.topLeft()), ground);
    QCOMPARE(image.pixelColor(inside.center() - QPoint(inside.width() / 4, 0)), ground);
    int digitPixels = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y) == digits)
                ++digitPixels;
        }
    }
    QVERIFY2(digitPixels > 0, "the digits are not in the palette's text colour");
}

void TestCalculatorWindow::longNumbersStayInsideTheFrame_data()
{
    QTest::addColumn<bool>("styleDrawsUnclipped");
    QTest::newRow("qt-style") << false;
    // Desktop styles may draw a text past the rectangle they are given.
    QTest::newRow("style-that-draws-unclipped") << true;
}

// Typed past the readout's width, a number is cut at the inside of the frame on the left: the
// frame is drawn as for a short number, and the newest digits are where they would be alone.
void TestCalculatorWindow::longNumbersStayInsideTheFrame()
{
    QFETCH(bool, styleDrawsUnclipped);
    UnclippedTextStyle unclippedStyle; // outlives the window
    SpanishCalculator calculator;
    QVERIFY(showActive(calculator.window));
    auto *readout = calculator.window.findChild<QLabel *>(QStringLiteral("Readout"));
    QVERIFY(readout);
    if (styleDrawsUnclipped)
        readout->setStyle(&unclippedStyle);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    const QRect inside = readout->contentsRect();

    QTest::keyClicks(focused, QStringLiteral("9012"));
    const QImage shortNumber = readout->grab().toImage();
    QTest::keyClick(focused, Qt::Key_Escape);
    const QString digits = QStringLiteral("12345678901234567890123456789012");
    QTest::keyClicks(focused, digits);
    QCOMPARE(readout->text(), digits + u',');
    QVERIFY(readout->fontMetrics().horizontalAdvance(readout->text()) > inside.width());
    const QImage longNumber = readout->grab().toImage();

    QCOMPARE(longNumber.size(), shortNumber.size());
    for (int y = 0; y < longNumber.height(); ++y) {
        for (int x = 0; x < longNumber.width(); ++x) {
            if (inside.contains(x, y))
                continue;
            QVERIFY2(longNumber.pixel(x, y) == shortNumber.pixel(x, y),
                qPrintable(QStringLiteral("the frame differs at %1,%2").arg(x).arg(y)));
        }
    }
    // As wide as "9012,": with the indent on the right, it ends within the 9.
    const int newestWidth = readout->fontMetrics().horizontalAdvance(QStringLiteral("9012,"));
    const QRect newestDigits(
        inside.right() + 1 - newestWidth, inside.top(), newestWidth, inside.height());
    QCOMPARE(longNumber.copy(newestDigits), shortNumber.copy(newestDigits));
}

void TestCalculatorWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("Readout") << "Readout" << QRect(8, 7, 248, 25);
    QTest::newRow("Number(7)") << "Number(7)" << QRect(8, 40, 32, 32);
    QTest::newRow("Number(0)") << "Number(0)" << QRect(8, 160, 32, 32);
    QTest::newRow("Pi") << "Pi" << QRect(88, 160, 32, 32);
    QTest::newRow("Cancel") << "Cancel" << QRect(136, 40, 32, 32);
    QTest::newRow("Operator(3)") << "Operator(3)" << QRect(176, 80, 32, 32);
    QTest::newRow("Inverso") << "Inverso" << QRect(224, 120, 32, 32);
    QTest::newRow("Operator(7)") << "Operator(7)" << QRect(224, 160, 32, 32);
}

void TestCalculatorWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    RecordingServices services;
    CalculatorWindow window(services);

    auto *control = window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    QCOMPARE(window.findChildren<QPushButton *>().size(), 24);
}

// The fonts named for the window are classic faces that a desktop may lack; whatever stands in for
// them must still fit the 32-pixel buttons and the readout.
void TestCalculatorWindow::captionsFitTheirControls()
{
    SpanishCalculator calculator;
    QVERIFY(showExposed(calculator.window));

    const QList<QPushButton *> buttons = calculator.window.findChildren<QPushButton *>();
    for (const QPushButton *key : buttons) {
        const QFontMetrics metrics(key->font());
        const QSize needed(metrics.horizontalAdvance(key->text()), metrics.height());
        QVERIFY2(needed.width() <= key->width() - 8 && needed.height() <= key->height() - 8,
            qPrintable(QStringLiteral("%1 needs %2 x %3")
                           .arg(key->objectName())
                           .arg(needed.width())
                           .arg(needed.height())));
    }
    auto *readout = calculator.window.findChild<QLabel *>(QStringLiteral("Readout"));
    const QFontMetrics readoutMetrics(readout->font());
    QVERIFY(readoutMetrics.height() <= readout->contentsRect().height());
    // The longest text pi gives still fits the readout's width.
    QPushButton *pi = button(calculator.window, QStringLiteral("Pi"));
    QVERIFY(pi);
    QTest::mouseClick(pi, Qt::LeftButton);
    QVERIFY(readoutMetrics.horizontalAdvance(readout->text()) < readout->contentsRect().width());
}

void TestCalculatorWindow::windowFrame()
{
    RecordingServices services;
    CalculatorWindow window(services);
    QVERIFY(showExposed(window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Calculadora"));
    QCOMPARE(window.size(), QSize(264, 198));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The icon's artwork is linked into the program (tst_windowicon checks what a window bears).
    QVERIFY(QFile::exists(QStringLiteral(":/icons/calculator-32.png")));
}

QTEST_MAIN(TestCalculatorWindow)
#include "tst_calculatorwindow.moc"
