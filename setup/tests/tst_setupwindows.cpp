#include "fontfallbacks.h"
#include "qtpagewindows.h"
#include "recordingservices.h"
#include "wizard.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The real page windows, driven by clicks, with recording services so no box ever opens.
class TestSetupWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pagesLookAsLaidOut();
    void walkThroughThePages();
    void frameCloseOfLastPageEndsProgram();
    void exitEndsProgram();

private:
    static QWidget *onlyVisibleWindow();
    static void click(QWidget *page, const char *button);
    static void verifyHeadingFont(QWidget *page);
};

void TestSetupWindows::initTestCase()
{
    installFontFallbacks();
}

void TestSetupWindows::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QWidget *TestSetupWindows::onlyVisibleWindow()
{
    // Closed pages delete themselves once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidgetList visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible << widget;
    }
    return visible.size() == 1 ? visible.first() : nullptr;
}

void TestSetupWindows::click(QWidget *page, const char *button)
{
    auto *command = page->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(command);
    QVERIFY(command->isVisible());
    QTest::mouseClick(command, Qt::LeftButton);
}

void TestSetupWindows::verifyHeadingFont(QWidget *page)
{
    QVERIFY(page);
    auto *heading = page->findChild<QLabel *>("Label1");
    QVERIFY(heading);
    QCOMPARE(heading->font().family(), QStringLiteral("NuptialScript"));
    QCOMPARE(heading->font().pointSize(), 24);
    QVERIFY(heading->font().bold() && heading->font().italic());
    // Where the face is missing, a script face stands in, never a plain sans. QFontInfo names
    // the foundry too, as in "Z003 [urw]".
    const QString shown = QFontInfo(heading->font()).family().section(QLatin1String(" ["), 0, 0);
    const QStringList scriptFaces
        = { "NuptialScript", "Z003", "URW Chancery L", "TeX Gyre Chorus" };
    QVERIFY2(scriptFaces.contains(shown), qPrintable(page->objectName() + u' ' + shown));
}

void TestSetupWindows::pagesLookAsLaidOut()
{
    RecordingServices services;
    QtPageWindows windows([] {});
    Wizard wizard(services, windows);
    wizard.start();

    QWidget *form1 = onlyVisibleWindow();
    QVERIFY(form1);
    QCOMPARE(form1->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form1->windowTitle(), QStringLiteral("Instalación de Tarvel Vorda 1.0 Beta"));
    QVERIFY(!form1->windowIcon().isNull());
    QCOMPARE(form1->size(), QSize(330, 213));
    QVERIFY(form1->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!form1->findChild<QPushButton *>("Command1")->isVisible());
    QCOMPARE(form1->findChild<QPushButton *>("Command2")->text(), QStringLiteral("Siguiente >"));
    QCOMPARE(form1->findChild<QPushButton *>("Command3")->text(), QStringLiteral("Salir"));
    QCOMPARE(form1->findChild<QPushButton *>("Command3")->geometry(), QRect(248, 184, 73, 25));

    QCOMPARE(form1->findChild<QLabel *>("Label1")->text(), QStringLiteral("¡Bienvenido!"));
    verifyHeadingFont(form1);

    auto *body = form1->findChild<QLabel *>("Label2");
    QVERIFY(body->wordWrap());
    QCOMPARE(body->text(),
        QStringLiteral("Este programa de instalación instalará Tarvel Vorda 1.0 Beta.")
            + QString(102, u' ')
            + QStringLiteral("Presione el botón siguiente para continuar con la "
                             "instalación. Puede pulsar el botón salir en cualquier "
                             "momento de la instalación para cancelarla."));

    click(form1, "Command2");
    verifyHeadingFont(onlyVisibleWindow());
    click(onlyVisibleWindow(), "Command2");
    QWidget *form3 = onlyVisibleWindow();
    QVERIFY(form3);
    QCOMPARE(form3->objectName(), QStringLiteral("Form3"));
    QCOMPARE(form3->size(), QSize(332, 215));
    QCOMPARE(form3->minimumSize(), form3->maximumSize());
    const Qt::WindowFlags flags = form3->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // kept out of the taskbar
    QCOMPARE(form3->findChild<QPushButton *>("Command2")->text(), QStringLiteral("Instalar"));
    QCOMPARE(form3->findChild<QLabel *>("Label1")->text(), QStringLiteral("Copiado de archivos"));
    verifyHeadingFont(form3);
    QVERIFY(form3->findChild<QLabel *>("Label2")->text().contains(
        QStringLiteral("en el directorio \"c:\\Vorda\". Recuerde")));
}

void TestSetupWindows::walkThroughThePages()
{
    RecordingServices services;
    bool finished = false;
    QtPageWindows windows([&finished] { finished = true; });
    Wizard wizard(services, windows);
    wizard.start();

    // Welcome → agreement: the question is asked while the welcome page is still up.
    QStringList visibleWhileAsked;
    services.setWhileModal([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                visibleWhileAsked << widget->objectName();
        }
    });
    click(onlyVisibleWindow(), "Command2");
    QCOMPARE(visibleWhileAsked, QStringList { "Form1" });
    const QPointer<QWidget> form2 = onlyVisibleWindow();
    QVERIFY(form2);
    QCOMPARE(form2->objectName(), QStringLiteral("Form2"));

    // Agreement → copy, then "Instalar" twice.
    click(form2, "Command2");
    QWidget *form3 = onlyVisibleWindow();
    QVERIFY(form3);
    QCOMPARE(form3->objectName(), QStringLiteral("Form3"));
    services.takeCalls();
    click(form3, "Command2");
    click(form3, "Command2");
    QCOMPARE(services.takeCalls(),
        QStringList(2, QStringLiteral(R"(start: c:\install\install.com | 0)")));
    QCOMPARE(onlyVisibleWindow(), form3);

    QVERIFY(form2.isNull()); // a closed page is gone

    // Copy → agreement: a new page, and the licence question again.
    click(form3, "Command1");
    QWidget *secondForm2 = onlyVisibleWindow();
    QVERIFY(secondForm2);
    QCOMPARE(secondForm2->objectName(), QStringLiteral("Form2"));
    QCOMPARE(services.takeCalls().size(), 2); // the viewer and the question

    // Agreement → welcome, closing first: the program goes on.
    click(secondForm2, "Command1");
    QWidget *form1 = onlyVisibleWindow();
    QVERIFY(form1);
    QCOMPARE(form1->objectName(), QStringLiteral("Form1"));
    QVERIFY(!finished);
    QVERIFY(!services.programEnded());
}

void TestSetupWindows::frameCloseOfLastPageEndsProgram()
{
    RecordingServices services;
    bool finished = false;
    QtPageWindows windows([&finished] { finished = true; });
    Wizard wizard(services, windows);
    wizard.start();
    click(onlyVisibleWindow(), "Command2");
    QWidget *form2 = onlyVisibleWindow();
    QVERIFY(form2);
    QVERIFY(!finished);
    QVERIFY(form2->close());
    QVERIFY(finished);
    QVERIFY(!services.programEnded());
}

void TestSetupWindows::exitEndsProgram()
{
    RecordingServices services;
    QtPageWindows windows([] {});
    Wizard wizard(services, windows);
    wizard.start();
    click(onlyVisibleWindow(), "Command3");
    QCOMPARE(services.calls(), QStringList { "end" });
}

QTEST_MAIN(TestSetupWindows)
#include "tst_setupwindows.moc"
