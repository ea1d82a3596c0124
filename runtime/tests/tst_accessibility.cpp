#include "accessibility.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace {

QAccessibleInterface *interfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void plainWindowIsWindowNamedByCaption();
    void namedLabelShowsItsTextAsValue();
    void pressableAreaPressesAfterTheCallReturns();
};

void TestAccessibility::initTestCase()
{
    Accessibility::install();
}

void TestAccessibility::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestAccessibility::plainWindowIsWindowNamedByCaption()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Calculadora"));
    auto *pane = new QWidget(&window);
    QCOMPARE(interfaceOf(&window)->role(), QAccessible::Window);
    QCOMPARE(interfaceOf(&window)->text(QAccessible::Name), QStringLiteral("Calculadora"));
    QCOMPARE(interfaceOf(pane)->role(), QAccessible::Client);

    // Made without a parent and asked about before it is put into a window: a pane all the same.
    auto *later = new QWidget;
    QCOMPARE(interfaceOf(later)->role(), QAccessible::Window);
    later->setParent(&window);
    QCOMPARE(interfaceOf(later)->role(), QAccessible::Client);

    // Kinds of window Qt knows itself keep their roles.
    QDialog dialog;
    QMainWindow mainWindow;
    QCOMPARE(interfaceOf(&dialog)->role(), QAccessible::Dialog);
    QCOMPARE(interfaceOf(&mainWindow)->role(), QAccessible::Window);
}

void TestAccessibility::namedLabelShowsItsTextAsValue()
{
    QWidget window;
    window.resize(300, 60);
    auto *readout = new QLabel(&window);
    readout->setAccessibleName(QStringLiteral("Resultado"));
    readout->setGeometry(10, 10, 250, 25);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout->setText(QStringLiteral("10,5"));
    auto *plain = new QLabel(QStringLiteral("Fuente:"), &window);

    QAccessibleInterface *value = interfaceOf(readout);
    QCOMPARE(value->role(), QAccessible::StaticText);
    QCOMPARE(value->text(QAccessible::Name), QStringLiteral("Resultado"));
    QCOMPARE(value->text(QAccessible::Description), QStringLiteral("10,5"));
    QAccessibleTextInterface *text = value->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(0, 4), QStringLiteral("10,5"));
    // The events that tell readers of the change are seen over the accessibility bus (the
    // platforms of the tests have none).
    Accessibility::setValueText(readout, QStringLiteral("7"));
    QCOMPARE(readout->text(), QStringLiteral("7"));
    QCOMPARE(value->text(QAccessible::Description), QStringLiteral("7"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("7"));

    // Each character where the right-aligned label draws it, and found again there.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    readout->setText(QStringLiteral("123"));
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(2);
    QVERIFY(!first.isEmpty());
    QVERIFY(first.right() < last.left());
    QVERIFY(last.right() <= readout->mapToGlobal(readout->contentsRect().bottomRight()).x());
    QVERIFY(last.right() > readout->mapToGlobal(readout->rect().center()).x());
    QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    QCOMPARE(text->offsetAtPoint(readout->mapToGlobal(QPoint(1, 1))), -1);
    QVERIFY(text->characterRect(3).isEmpty());

    // A label with no name of its own stays as Qt makes it: named by its text.
    QCOMPARE(interfaceOf(plain)->text(QAccessible::Name), QStringLiteral("Fuente:"));
    QVERIFY(!interfaceOf(plain)->textInterface());
}

void TestAccessibility::pressableAreaPressesAfterTheCallReturns()
{
    QWidget window;
    auto *area = new QWidget(&window);
    int presses = 0;
    Accessibility::makePressable(area, QStringLiteral("Fijar alarma"), [&presses] { ++presses; });

    QAccessibleInterface *button = interfaceOf(area);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Fijar alarma"));
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(presses, 0);
    QCoreApplication::processEvents();
    QCOMPARE(presses, 1);

    // An area gone before its press is handled does nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    delete area;
    QCoreApplication::processEvents();
    QCOMPARE(presses, 1);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
