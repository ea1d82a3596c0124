// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "widgets/accessibility.h"
#include "widgets/describedwindow.h"
#include "widgets/pressablearea.h"
#include "widgets/resultannouncer.h"
#include "widgets/valuelabel.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QAccessibleInterface *interfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// True only once both the platform and QApplication take this window as active; a wait that times
// out gives false, which callers check with QVERIFY.
bool activate(QWidget &window)
{
    // Shown first, since a hidden window cannot become the active one that the waits look for.
    window.show();
    window.activateWindow();
    // The widgets' active window follows the platform's a moment later.
    return QTest::qWaitForWindowActive(&window)
        && QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

} // namespace

// Each slot keeps its windows on the stack and everything else as their children, so no top-level
// widget outlives the slot that cleanup() checks.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void plainWindowIsWindowNamedByCaption();
    void valueLabelShowsItsValue_data();
    void valueLabelShowsItsValue();
    void valueLabelTellsOnlyRealChanges();
    void pressableAreaIsButtonDescribedByItsValue();
    void pressableAreaPressesAfterTheCallReturns();
    void pressableAreaTakesFocusWhenWindowIsActivated();
    void describedWindowIsDialogDescribedByItsTexts_data();
    void describedWindowIsDialogDescribedByItsTexts();
    void announcerTellsResultsAndRefusals();
};

void TestAccessibility::initTestCase()
{
    // Run once before any test, after QTEST_MAIN has made the QApplication, so the interfaces
    // first asked for below come from its factory.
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
    // The same widget, asked again, changes role once reparented: the role follows where the
    // widget is when asked, not where it was when its interface was made.
    QCOMPARE(interfaceOf(later)->role(), QAccessible::Window);
    later->setParent(&window);
    QCOMPARE(interfaceOf(later)->role(), QAccessible::Client);

    // Kinds of window Qt knows itself keep their roles.
    QDialog dialog;
    QMainWindow mainWindow;
    QCOMPARE(interfaceOf(&dialog)->role(), QAccessible::Dialog);
    QCOMPARE(interfaceOf(&mainWindow)->role(), QAccessible::Window);
}

// Qt makes and keeps a widget's interface the first time anyone asks for it: whenever that is,
// a value label is a value, and a plain label given a name is not.
void TestAccessibility::valueLabelShowsItsValue_data()
{
    QTest::addColumn<bool>("askedBeforeText");
    QTest::newRow("asked-before-its-text") << true;
    QTest::newRow("asked-after-its-text") << false;
}

void TestAccessibility::valueLabelShowsItsValue()
{
    QFETCH(bool, askedBeforeText);
    QWidget window;
    window.resize(300, 60);
    auto *readout = new ValueLabel(QStringLiteral("Resultado"), &window);
    auto *named = new QLabel(&window);
    if (askedBeforeText) {
        // Called only so that Qt makes and keeps each interface now, while both labels are still
        // empty.
        interfaceOf(readout);
        interfaceOf(named);
    }
    readout->setGeometry(10, 10, 250, 25);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout->setValue(QStringLiteral("10,5"));
    named->setText(QStringLiteral("Fuente:"));
    // A plain QLabel with a name set: it must stay plain static text, with no description and no
    // text interface.
    named->setAccessibleName(QStringLiteral("Fuente"));

    QAccessibleInterface *value = interfaceOf(readout);
    QCOMPARE(value->role(), QAccessible::StaticText);
    QCOMPARE(value->text(QAccessible::Name), QStringLiteral("Resultado"));
    QCOMPARE(value->text(QAccessible::Description), QStringLiteral("10,5"));
    QAccessibleTextInterface *text = value->textInterface();
    QVERIFY(text);
    // "10,5" is four characters, so the whole value runs from offset 0 to 4.
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(0, 4), QStringLiteral("10,5"));
    // value and text were fetched before this change, so the checks below show they read the
    // current value, not one taken when they were made.
    readout->setValue(QStringLiteral("7"));
    QCOMPARE(readout->text(), QStringLiteral("7"));
    QCOMPARE(value->text(QAccessible::Description), QStringLiteral("7"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("7"));

    QCOMPARE(interfaceOf(named)->role(), QAccessible::StaticText);
    QCOMPARE(interfaceOf(named)->text(QAccessible::Name), QStringLiteral("Fuente"));
    QCOMPARE(interfaceOf(named)->text(QAccessible::Description), QString());
    QVERIFY(!interfaceOf(named)->textInterface());

    // Each character where the right-aligned label draws it, and found again there.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set once the window is exposed, so the rectangles are measured on the laid-out,
    // right-aligned label.
    readout->setValue(QStringLiteral("123"));
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(2);
    QVERIFY(!first.isEmpty());
    // For "123": the first character ends left of the last, which ends within the contents yet
    // right of the centre, as right alignment draws it.
    QVERIFY(first.right() < last.left());
    QVERIFY(last.right() <= readout->mapToGlobal(readout->contentsRect().bottomRight()).x());
    QVERIFY(last.right() > readout->mapToGlobal(readout->rect().center()).x());
    QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    // One pixel in from the label's top-left corner is empty space that right alignment leaves, so
    // no offset is found there.
    QCOMPARE(text->offsetAtPoint(readout->mapToGlobal(QPoint(1, 1))), -1);
    // Offset 3 is one past the last of "123", so its rectangle is empty.
    QVERIFY(text->characterRect(3).isEmpty());
}

void TestAccessibility::valueLabelTellsOnlyRealChanges()
{
    ValueLabel clock(QStringLiteral("Hora"));
    QSignalSpy changes(&clock, &ValueLabel::valueChanged);
    for (const char *shown : { "8:03:58", "8:03:59", "8:03:59", "8:04:00" })
        clock.setValue(QString::fromLatin1(shown));
    // Four calls with one repeat give three changes; the second carries 8:03:59 and the last value
    // stays.
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("8:03:59"));
    QCOMPARE(clock.value(), QStringLiteral("8:04:00"));
}

void TestAccessibility::pressableAreaIsButtonDescribedByItsValue()
{
    QWidget window;
    auto *area = new PressableArea(QStringLiteral("Fijar alarma"), &window);
    QAccessibleInterface *button = interfaceOf(area);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Fijar alarma"));
    QCOMPARE(button->text(QAccessible::Description), QString());

    // The value as it is when asked, with no event each time it changes.
    auto *clock = new ValueLabel(QStringLiteral("Hora"), area);
    area->describeWith(clock);
    // Described by a label with no value yet: the description stays empty, not the name alone.
    QCOMPARE(button->text(QAccessible::Description), QString());
    clock->setValue(QStringLiteral("8:03:59"));
    // Name and value joined by one space: Hora and 8:03:59 give "Hora 8:03:59".
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Hora 8:03:59"));
    clock->setValue(QStringLiteral("8:04:00"));
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Hora 8:04:00"));
    delete clock;
    // The area holds the label through a QPointer, which the delete sets to null, so the
    // description is empty again.
    QCOMPARE(button->text(QAccessible::Description), QString());

    // A left click presses it; other buttons do nothing.
    QSignalSpy presses(area, &PressableArea::pressed);
    QTest::mouseClick(area, Qt::RightButton);
    QTest::mouseClick(area, Qt::MiddleButton);
    // mousePressEvent emits only for the left button, so the right and middle clicks count
    // nothing.
    QCOMPARE(presses.size(), 0);
    QTest::mouseClick(area, Qt::LeftButton);
    QCOMPARE(presses.size(), 1);
}

void TestAccessibility::pressableAreaPressesAfterTheCallReturns()
{
    QWidget window;
    auto *area = new PressableArea(QStringLiteral("Fijar alarma"), &window);
    int presses = 0;
    connect(area, &PressableArea::pressed, this, [&presses] { ++presses; });

    QAccessibleActionInterface *actions = interfaceOf(area)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press waits for the event loop: doAction() has returned and nothing has been emitted
    // yet.
    QCOMPARE(presses, 0);
    QCoreApplication::processEvents();
    QCOMPARE(presses, 1);

    // An area gone before its press is handled does nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    delete area;
    QCoreApplication::processEvents();
    QCOMPARE(presses, 1);
}

// The area takes the focus as its window is activated, so that readers present it as the window
// opens; a click on it leaves the focus where it is.
void TestAccessibility::pressableAreaTakesFocusWhenWindowIsActivated()
{
    QMainWindow window;
    auto *area = new PressableArea(QStringLiteral("Fijar alarma"));
    window.setCentralWidget(area);
    // activate() waits for both the platform's and the widgets' active window, so the focus is
    // compared only once the window is active.
    QVERIFY(activate(window));
    QCOMPARE(QApplication::focusWidget(), area);
    QCOMPARE(interfaceOf(area)->state().focused, 1);

    auto *field = new QPushButton(&window);
    field->show();
    field->setFocus();
    QTest::mouseClick(area, Qt::LeftButton);
    // The area's TabFocus policy takes no focus on a click, so the button focused just before
    // keeps it.
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestAccessibility::describedWindowIsDialogDescribedByItsTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("description");

    // Ends in "!", one of .:;!?, so only a space goes between the two texts.
    QTest::newRow("heading-with-its-stop") << QStringList { QStringLiteral("¡Bienvenido!"),
        QStringLiteral("Este programa.") } << QStringLiteral("¡Bienvenido! Este programa.");
    // The heading has no stop, so a full stop and a space go between: "Copiado de archivos. Pulse
    // el botón."
    QTest::newRow("heading-without-a-stop")
        << QStringList { QStringLiteral("Copiado de archivos"), QStringLiteral("Pulse el botón.") }
        << QStringLiteral("Copiado de archivos. Pulse el botón.");
    // Spaces at both ends, a run of 102 spaces, a newline and a tab: simplified() trims the ends
    // and makes each inner run one space.
    QTest::newRow("runs-of-white-space") << QStringList {
        QStringLiteral("  Uno.") + QString(102, u' ') + QStringLiteral("Dos\n\ttres ")
    } << QStringLiteral("Uno. Dos tres");
    // The empty label has an empty name and is skipped, so "Uno" is followed straight by ". dos".
    QTest::newRow("empty-text-left-out") << QStringList { QStringLiteral("Uno"), QString(),
        QStringLiteral("dos") } << QStringLiteral("Uno. dos");
    // No texts of its own: with the hidden and deleted labels that every row adds left out too,
    // the description is empty.
    QTest::newRow("no-texts") << QStringList {} << QString();
}

void TestAccessibility::describedWindowIsDialogDescribedByItsTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, description);
    DescribedWindow window;
    window.setWindowTitle(QStringLiteral("Instalación"));
    new QPushButton(QStringLiteral("Siguiente >"), &window);
    new QLabel(QStringLiteral("Otro texto de la ventana"), &window);
    QList<QLabel *> labels;
    for (const QString &text : texts) {
        labels << new QLabel(text, &window);
        window.describeWith(labels.back());
    }
    auto *hidden = new QLabel(QStringLiteral("Oculto"), &window);
    window.describeWith(hidden);
    // Hidden after being added: description() checks visibility when asked, so "Oculto" is left
    // out.
    hidden->hide();
    auto *gone = new QLabel(QStringLiteral("Borrado"), &window);
    window.describeWith(gone);
    delete gone;

    QAccessibleInterface *dialog = interfaceOf(&window);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Instalación"));
    QCOMPARE(dialog->text(QAccessible::Description), description);
    // Each text is the window's own, read once with it, not again as loose text.
    for (QLabel *label : std::as_const(labels)) {
        QAccessibleInterface *text = interfaceOf(label);
        QCOMPARE(text->text(QAccessible::Name), label->text().simplified());
        const auto relations = text->relations();
        // Exactly one relation, and it points to the window that describeWith() made the label's
        // buddy.
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.front().first->object(), &window);
        QCOMPARE(label->text(), texts.at(labels.indexOf(label)));
    }
}

void TestAccessibility::announcerTellsResultsAndRefusals()
{
    QWidget window;
    auto *readout = new ValueLabel(QStringLiteral("Resultado"), &window);
    auto *announcer = new ResultAnnouncer(readout);
    auto *button = new QPushButton(QStringLiteral("1"), &window);
    button->setAccessibleDescription(QStringLiteral("Cifra 1 (tecla 1)"));
    QAccessibleInterface *notification = interfaceOf(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);

    // The events that show it to readers are seen over the accessibility bus (the platforms of
    // the tests have none). A new value of the label is no announcement of its own.
    readout->setValue(QStringLiteral("12,"));
    QCOMPARE(notification->text(QAccessible::Description), QString());
    announcer->announce(QStringLiteral("12"));
    QCOMPARE(notification->text(QAccessible::Name), QStringLiteral("Resultado"));
    QCOMPARE(notification->text(QAccessible::Description), QStringLiteral("12"));
    // It takes the label's place: its parent is the label's interface and its rectangle the same
    // as the label's.
    QCOMPARE(notification->parent()->object(), readout);
    QCOMPARE(notification->rect(), interfaceOf(readout)->rect());

    // A refusal is told briefly, with no name before it.
    announcer->announceRefusal(QStringLiteral("No es un número"));
    QCOMPARE(notification->text(QAccessible::Name), QString());
    QCOMPARE(notification->text(QAccessible::Description), QStringLiteral("No es un número"));
    // Nothing else is touched.
    QCOMPARE(button->accessibleDescription(), QStringLiteral("Cifra 1 (tecla 1)"));
    // The label keeps "12," although "12" was announced: announcing sets no value.
    QCOMPARE(readout->value(), QStringLiteral("12,"));
}

// Makes the QApplication that install() needs and runs each private slot as a test, initTestCase
// first and cleanup after each.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
