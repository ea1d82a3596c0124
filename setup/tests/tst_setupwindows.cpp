// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "startup/fontfallbacks.h"
#include "qtpagewindows.h"
#include "services/recordingservices.h"
#include "textink.h"
#include "wizard.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// The wizard started on the real page windows, with recording services so no box ever opens.
struct StartedWizard
{
    // The body runs after every member is built, so the wizard shows Form1 only once the services
    // and windows it refers to exist.
    StartedWizard() { wizard.start(); }

    // Declared before windows and wizard, so it is built first and destroyed last; the wizard and
    // pages can use it for their whole life.
    RecordingServices services;
    bool finished = false; // no page is left open
    // The lambda replaces the default QCoreApplication::quit, so closing the last page only sets
    // the flag and leaves the test's event loop running.
    QtPageWindows windows { [this] { finished = true; } };
    // Declared last, so it is destroyed first, while the windows that delete any still-open pages
    // and the services it holds are still alive.
    Wizard wizard { services, windows };
};

} // namespace

// The real page windows, driven by clicks and keys.
class TestSetupWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each test function and each data row, so a page left behind by one test fails
    // that test rather than a later one.
    void cleanup();
    void pagesLookAsLaidOut();
    void walkThroughThePages();
    void frameCloseOfLastPageEndsProgram();
    void exitEndsProgram();
    void keysWalkForwardFromTheFocus_data();
    void keysWalkForwardFromTheFocus();
    void returnPressesWhicheverButtonHasFocus();
    void modifiedReturnDoesNothing_data();
    void modifiedReturnDoesNothing();

private:
    static QWidget *onlyVisibleWindow();
    // False when the page or its button is missing or the button is hidden: the caller checks.
    [[nodiscard]] static bool click(QWidget *page, const char *button);
    // Records a failure and returns; the caller stops when QTest::currentTestFailed().
    static void verifyHeadingFont(QWidget *page);
};

void TestSetupWindows::initTestCase()
{
    installFontFallbacks();
}

void TestSetupWindows::cleanup()
{
    // Pages closed with WA_DeleteOnClose are only scheduled for deletion; flushing DeferredDelete
    // here lets the next check see whether any window actually survived.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pages still open when StartedWizard goes out of scope are deleted by ~QtPageWindows, so an
    // empty list means no window was leaked.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Returns nullptr both when no window is visible and when two or more are, so a single QVERIFY
// catches a missing page and an old page left up.
QWidget *TestSetupWindows::onlyVisibleWindow()
{
    // Closed pages delete themselves once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidgetList visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible << widget;
    }
    // Hidden top-level widgets are ignored, so a closed page still waiting for deletion does not
    // count.
    return visible.size() == 1 ? visible.first() : nullptr;
}

bool TestSetupWindows::click(QWidget *page, const char *button)
{
    // Looks the button up by object name anywhere under the page; a null page gives nullptr
    // instead of a crash.
    auto *command = page ? page->findChild<QPushButton *>(QLatin1String(button)) : nullptr;
    if (!command || !command->isVisible())
        return false;
    // Clicks the centre of the button, so the click goes through Qt's normal press and release
    // handling.
    QTest::mouseClick(command, Qt::LeftButton);
    return true;
}

void TestSetupWindows::verifyHeadingFont(QWidget *page)
{
    // QVERIFY inside a void helper returns only from the helper, so each failure here also stops
    // the remaining font checks.
    QVERIFY(page);
    auto *heading = page->findChild<QLabel *>("Label1");
    QVERIFY(heading);
    // Checks the family that was asked for; the face actually used is checked separately below,
    // through QFontInfo.
    QCOMPARE(heading->font().family(), QStringLiteral("NuptialScript"));
    // 24 points, or a little less where the face standing in is wider.
    QVERIFY2(heading->font().pointSizeF() <= 24 && heading->font().pointSizeF() >= 12,
        qPrintable(QString::number(heading->font().pointSizeF())));
    QVERIFY(heading->font().bold() && heading->font().italic());
    // Every stroke of the text, in the face it got, lies within the label.
    const QRect ink = textInk(*heading);
    QVERIFY2(heading->rect().contains(ink),
        qPrintable(
            QStringLiteral("%1: \"%2\" in %3 at %4 points puts ink at %5,%6 to %7,%8 of "
                           "%9x%10")
                .arg(page->objectName(), heading->text(), QFontInfo(heading->font()).family())
                .arg(heading->font().pointSizeF())
                .arg(ink.left())
                .arg(ink.top())
                .arg(ink.right())
                .arg(ink.bottom())
                .arg(heading->width())
                .arg(heading->height())));
    // Where the face is missing, a script face stands in, never a plain sans. QFontInfo names
    // the foundry too, as in "Z003 [urw]".
    const QString shown = QFontInfo(heading->font()).family().section(QLatin1String(" ["), 0, 0);
    const QStringList scriptFaces = { "NuptialScript", "Segoe Script", "Gabriola",
        "Monotype Corsiva", "Z003", "URW Chancery L", "TeX Gyre Chorus" };
    QVERIFY2(scriptFaces.contains(shown), qPrintable(page->objectName() + u' ' + shown));
}

void TestSetupWindows::pagesLookAsLaidOut()
{
    StartedWizard started;

    QWidget *welcome = onlyVisibleWindow();
    QVERIFY(welcome);
    QCOMPARE(welcome->objectName(), QStringLiteral("Form1"));
    QCOMPARE(welcome->windowTitle(), QStringLiteral("Instalación de Tarvel Vorda 1.0 Beta"));
    // Only checks that the icon is present in the resources, not which icon the window shows.
    QVERIFY(QFile::exists(QStringLiteral(":/icons/setup-32.png")));
    QCOMPARE(welcome->size(), QSize(330, 213));
    QVERIFY(welcome->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The welcome page has a back button, but it is hidden.
    QVERIFY(!welcome->findChild<QPushButton *>("Command1")->isVisible());
    QCOMPARE(welcome->findChild<QPushButton *>("Command2")->text(), QStringLiteral("Siguiente >"));
    QCOMPARE(welcome->findChild<QPushButton *>("Command3")->text(), QStringLiteral("Salir"));
    QCOMPARE(welcome->findChild<QPushButton *>("Command3")->geometry(), QRect(248, 184, 73, 25));

    QCOMPARE(welcome->findChild<QLabel *>("Label1")->text(), QStringLiteral("¡Bienvenido!"));
    verifyHeadingFont(welcome);
    if (QTest::currentTestFailed())
        return;

    auto *body = welcome->findChild<QLabel *>("Label2");
    QVERIFY(body->wordWrap());
    // The comparison is exact, so the 102 spaces between the two sentences must match one for one.
    QCOMPARE(body->text(),
        QStringLiteral("Este programa de instalación instalará Tarvel Vorda 1.0 Beta.")
            + QString(102, u' ')
            + QStringLiteral("Presione el botón siguiente para continuar con la "
                             "instalación. Puede pulsar el botón salir en cualquier "
                             "momento de la instalación para cancelarla."));

    // The licence page holds its three buttons and nothing else.
    QVERIFY(click(welcome, "Command2"));
    QWidget *licence = onlyVisibleWindow();
    QVERIFY(licence);
    QCOMPARE(licence->objectName(), QStringLiteral("Form2"));
    QCOMPARE(licence->size(), QSize(330, 213));
    // The licence page has no labels: the licence text is shown by the viewer program, not on the
    // page.
    QVERIFY(licence->findChildren<QLabel *>().isEmpty());
    QCOMPARE(licence->findChild<QPushButton *>("Command1")->text(), QStringLiteral("< Atrás"));
    QCOMPARE(licence->findChild<QPushButton *>("Command2")->text(), QStringLiteral("Siguiente >"));
    QCOMPARE(licence->findChild<QPushButton *>("Command3")->text(), QStringLiteral("Salir"));
    // findChildren searches all descendants, so a count of 3 means the buttons are the only
    // widgets on the page.
    QCOMPARE(licence->findChildren<QWidget *>().size(), 3);

    QVERIFY(click(licence, "Command2"));
    QWidget *copyPage = onlyVisibleWindow();
    QVERIFY(copyPage);
    QCOMPARE(copyPage->objectName(), QStringLiteral("Form3"));
    QCOMPARE(copyPage->size(), QSize(332, 215));
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(copyPage->minimumSize(), copyPage->maximumSize());
    const Qt::WindowFlags flags = copyPage->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Kept out of the taskbar: a utility window on X11, a dialog with an owner on Windows.
#ifdef Q_OS_WIN
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    // The transient parent is the owner that keeps a dialog out of the Windows taskbar.
    QVERIFY(copyPage->windowHandle() && copyPage->windowHandle()->transientParent());
#else
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
#endif
    QCOMPARE(copyPage->findChild<QPushButton *>("Command2")->text(), QStringLiteral("Instalar"));
    QCOMPARE(
        copyPage->findChild<QLabel *>("Label1")->text(), QStringLiteral("Copiado de archivos"));
    verifyHeadingFont(copyPage);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(copyPage->findChild<QLabel *>("Label2")->text().contains(
        QStringLiteral("en el directorio \"c:\\Vorda\". Recuerde")));
}

void TestSetupWindows::walkThroughThePages()
{
    StartedWizard started;

    // Welcome → agreement: the question is asked while the welcome page is still up.
    QStringList visibleWhileAsked;
    // The callback runs while the licence question is open, so it records which pages were visible
    // while the question was asked.
    started.services.setWhileModal([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                visibleWhileAsked << widget->objectName();
        }
    });
    QVERIFY(click(onlyVisibleWindow(), "Command2"));
    // Only Form1 was visible, so the licence page is shown only after the answer.
    QCOMPARE(visibleWhileAsked, QStringList { "Form1" });
    // A QPointer becomes null when its widget is deleted, which the check further down relies on.
    const QPointer<QWidget> licence = onlyVisibleWindow();
    QVERIFY(licence);
    QCOMPARE(licence->objectName(), QStringLiteral("Form2"));

    // Agreement → copy, then "Instalar" twice: the second, while the copier runs, beeps.
    QVERIFY(click(licence, "Command2"));
    QWidget *copyPage = onlyVisibleWindow();
    QVERIFY(copyPage);
    QCOMPARE(copyPage->objectName(), QStringLiteral("Form3"));
    // Clears the viewer and question calls, so the comparison below sees only what the two
    // Instalar clicks did.
    started.services.takeCalls();
    QVERIFY(click(copyPage, "Command2"));
    QVERIFY(click(copyPage, "Command2"));
    // The recording copier never ends on its own, so it is still running at the second click, and
    // that click only beeps.
    QCOMPARE(started.services.takeCalls(),
        (QStringList {
            QStringLiteral(R"(start: c:\install\install.com | 0)"), QStringLiteral("beep") }));
    QCOMPARE(onlyVisibleWindow(), copyPage);

    // The licence page was closed when the copy page opened, and its deletion has already been
    // flushed by onlyVisibleWindow.
    QVERIFY(licence.isNull()); // a closed page is gone

    // Copy → agreement: a new page, and the licence question again.
    QVERIFY(click(copyPage, "Command1"));
    QWidget *licenceAgain = onlyVisibleWindow();
    QVERIFY(licenceAgain);
    QCOMPARE(licenceAgain->objectName(), QStringLiteral("Form2"));
    // Going back from the copy page opens the viewer and asks the licence question again.
    QCOMPARE(started.services.takeCalls().size(), 2); // the viewer and the question

    // Agreement → welcome: the program goes on.
    QVERIFY(click(licenceAgain, "Command1"));
    QWidget *welcome = onlyVisibleWindow();
    QVERIFY(welcome);
    QCOMPARE(welcome->objectName(), QStringLiteral("Form1"));
    QVERIFY(!started.finished);
    // Going back to the welcome page neither calls the finish callback nor ends the program
    // through the services.
    QVERIFY(!started.services.programEnded());
}

void TestSetupWindows::frameCloseOfLastPageEndsProgram()
{
    StartedWizard started;
    QVERIFY(click(onlyVisibleWindow(), "Command2"));
    QWidget *licence = onlyVisibleWindow();
    QVERIFY(licence);
    QVERIFY(!started.finished);
    // close() returns true because the page accepted the close; the wizard then sees no page left
    // open and calls the finish callback at once.
    QVERIFY(licence->close());
    QVERIFY(started.finished);
    // Closing with the frame finishes through the window layer; it never calls the services' end.
    QVERIFY(!started.services.programEnded());
}

void TestSetupWindows::exitEndsProgram()
{
    StartedWizard started;
    QVERIFY(click(onlyVisibleWindow(), "Command3"));
    // calls() does not clear the record, so the expected list also proves that starting the wizard
    // made no service calls.
    QCOMPARE(started.services.calls(), QStringList { "end" });
}

void TestSetupWindows::keysWalkForwardFromTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("return-as-space") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // Keypad Enter carries KeypadModifier, so this row sends the key as a real keypad sends it.
    QTest::newRow("keypad-enter-as-space")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestSetupWindows::keysWalkForwardFromTheFocus()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    StartedWizard started;

    // Each page opens with the focus on its forward button; the key presses whatever has it.
    for (const char *name : { "Form1", "Form2", "Form3" }) {
        QWidget *page = onlyVisibleWindow();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QLatin1String(name));
        QWidget *focus = page->focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QStringLiteral("Command2"));
        started.services.takeCalls();
        // keyClick sends both a press and a release to the focused button.
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    QCOMPARE(started.services.takeCalls(), QStringList { R"(start: c:\install\install.com | 0)" });
    // Each key moved exactly one page forward: after three keys the copy page is still the only
    // window.
    QCOMPARE(onlyVisibleWindow()->objectName(), QStringLiteral("Form3"));
}

void TestSetupWindows::returnPressesWhicheverButtonHasFocus()
{
    StartedWizard started;
    QVERIFY(click(onlyVisibleWindow(), "Command2"));
    QWidget *licence = onlyVisibleWindow();
    QVERIFY(licence);
    auto *back = licence->findChild<QPushButton *>("Command1");
    QVERIFY(back);
    // The key goes straight to the back button, which does not have the initial focus, and the
    // wizard goes back to Form1.
    QTest::keyClick(back, Qt::Key_Return);
    QWidget *welcome = onlyVisibleWindow();
    QVERIFY(welcome);
    QCOMPARE(welcome->objectName(), QStringLiteral("Form1"));

    started.services.takeCalls();
    auto *exit = welcome->findChild<QPushButton *>("Command3");
    QVERIFY(exit);
    // Keypad Enter on Salir ends the program just as a click on it does.
    QTest::keyClick(exit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(started.services.calls(), QStringList { "end" });
}

void TestSetupWindows::modifiedReturnDoesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("ctrl-return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("alt-return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("shift-return") << int(Qt::Key_Return)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl-keypad-enter")
        << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier);
}

void TestSetupWindows::modifiedReturnDoesNothing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    StartedWizard started;
    QWidget *welcome = onlyVisibleWindow();
    QVERIFY(welcome);
    auto *next = welcome->findChild<QPushButton *>("Command2");
    QVERIFY(next);
    // These rows carry Ctrl, Alt or Shift, so the key is not treated as Return or Enter and must
    // change nothing.
    QTest::keyClick(next, Qt::Key(key), modifiers);
    QCOMPARE(onlyVisibleWindow(), welcome);
    // isDown is false, so the modified press did not leave the button pressed.
    QVERIFY(!next->isDown());
    // Starting the wizard makes no service calls, so an empty list means the key started nothing.
    QVERIFY(started.services.calls().isEmpty());
}

// QTEST_MAIN creates a QApplication for these widget tests, while the wizard test uses the
// GUI-less main.
QTEST_MAIN(TestSetupWindows)
#include "tst_setupwindows.moc"
