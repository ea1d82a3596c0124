#include "calculatorwindow.h"

#include "fontfallbacks.h"
#include "localeguard.h"
#include "recordingservices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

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

QPushButton *button(const CalculatorWindow &window, const QString &name)
{
    auto *found = window.findChild<QPushButton *>(name);
    if (!found)
        qWarning("no button %s", qPrintable(name));
    return found;
}

QString readoutText(const CalculatorWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("Readout"))->text();
}

// On a bare X server there is no window manager to hand a new window the focus.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
}

} // namespace

Q_DECLARE_METATYPE(Key)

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
                              << "x^2" << plainKey(&CalculatorEngine::Cuadrado);
    QTest::newRow("Cubo") << "Cubo"
                          << "x^3" << plainKey(&CalculatorEngine::Cubo);
    QTest::newRow("Inverso") << "Inverso"
                             << "1/x" << plainKey(&CalculatorEngine::Inverso);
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
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    CalculatorWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    RecordingServices twinServices;
    CalculatorEngine twin(twinServices);
    twin.Load();
    QCOMPARE(readoutText(window), twin.readout());

    QPushButton *target = button(window, name);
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
        QPushButton *pressed = button(window, stepName);
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        stepKey(twin);
        QCOMPARE(readoutText(window), twin.readout());
        QCOMPARE(window.engine().readout(), twin.readout());
    }
    QCOMPARE(services.calls(), twinServices.calls());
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
    const LocaleGuard guard(LocaleGuard::spanish());

    RecordingServices services;
    CalculatorWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(readoutText(window), QStringLiteral("0,"));

    for (qsizetype i = 0; i < names.size(); ++i) {
        QPushButton *pressed = button(window, names[i]);
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(readoutText(window), readouts[i]);
    }
    QVERIFY(services.calls().isEmpty());
}

void TestCalculatorWindow::divisionByZeroMessage()
{
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // While the box is "open", the readout has not yet been rewritten.
    QString readoutDuringMessage;
    services.setWhileModal([&] { readoutDuringMessage = readoutText(window); });
    for (const char *name : { "Number(8)", "Operator(0)", "Number(0)", "Operator(4)" })
        QTest::mouseClick(button(window, QString::fromLatin1(name)), Qt::LeftButton);

    QCOMPARE(services.calls(),
        QStringList { QStringLiteral("message: No se puede dividir entre cero | 48 | "
                                     "Calculadora") });
    QCOMPARE(readoutDuringMessage, QStringLiteral("0,"));
    QCOMPARE(readoutText(window), QStringLiteral("8,"));
}

void TestCalculatorWindow::focusOrder()
{
    RecordingServices services;
    CalculatorWindow window(services);
    showActive(window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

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
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorWindow window(services);
    showActive(window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The focus opens on "0": Space enters a zero, Tab moves on to "1".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(readoutText(window), QStringLiteral("01,"));
    // A digit typed on the keyboard is no key of the calculator.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(readoutText(window), QStringLiteral("01,"));
}

void TestCalculatorWindow::readoutIgnoresClicks()
{
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorWindow window(services);
    showActive(window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(button(window, QStringLiteral("Number(4)")), Qt::LeftButton);
    QWidget *focusBefore = QApplication::focusWidget();

    auto *readout = window.findChild<QLabel *>(QStringLiteral("Readout"));
    QVERIFY(readout);
    QCOMPARE(readout->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(readout, Qt::LeftButton);
    QTest::mouseDClick(readout, Qt::LeftButton);
    QTest::mouseClick(readout, Qt::RightButton);

    QCOMPARE(readout->text(), QStringLiteral("4,"));
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(readout->selectedText(), QString());
    QVERIFY(services.calls().isEmpty());
    // The next digit still goes on with the same number.
    QTest::mouseClick(button(window, QStringLiteral("Number(2)")), Qt::LeftButton);
    QCOMPARE(readout->text(), QStringLiteral("42,"));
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
    const LocaleGuard guard(LocaleGuard::spanish());
    RecordingServices services;
    CalculatorWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    for (const QPushButton *key : buttons) {
        const QFontMetrics metrics(key->font());
        const QSize needed(metrics.horizontalAdvance(key->text()), metrics.height());
        QVERIFY2(needed.width() <= key->width() - 8 && needed.height() <= key->height() - 8,
            qPrintable(QStringLiteral("%1 needs %2 x %3")
                           .arg(key->objectName())
                           .arg(needed.width())
                           .arg(needed.height())));
    }
    auto *readout = window.findChild<QLabel *>(QStringLiteral("Readout"));
    const QFontMetrics readoutMetrics(readout->font());
    QVERIFY(readoutMetrics.height() <= readout->contentsRect().height());
    // The longest text pi gives still fits the readout's width.
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Pi")), Qt::LeftButton);
    QVERIFY(readoutMetrics.horizontalAdvance(readout->text()) < readout->contentsRect().width());
}

void TestCalculatorWindow::windowFrame()
{
    RecordingServices services;
    CalculatorWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Calculadora"));
    QCOMPARE(window.size(), QSize(264, 198));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());
}

QTEST_MAIN(TestCalculatorWindow)
#include "tst_calculatorwindow.moc"
