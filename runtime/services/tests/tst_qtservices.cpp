// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "services/qtservices.h"

#include "environmentguard.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QtTest>

#include <functional>

// Which window the real message and input boxes belong to, and so which icon they bear, when
// the program's window is not the active one: the alarm comes while the clock is covered or
// minimised, a question comes on a page the window manager has not activated yet.
class TestQtServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boxBelongsToTheWindowOnScreen_data();
    void boxBelongsToTheWindowOnScreen();
    void boxOfAMinimisedProgramBearsItsIcon_data();
    void boxOfAMinimisedProgramBearsItsIcon();
    void failedStartIsReturnedNotShown();
    // Last: the end it asks for stops every event loop started after it.
    void noBoxOpensAfterTheEnd();

private:
    struct OpenBox
    {
        QWidget *parent = nullptr;
        qint64 iconKey = 0;
    };
    // Opens the box through the real service and notes what it belongs to before closing it.
    static OpenBox openBox(const QString &kind);

    QIcon m_programIcon;
};

namespace {

QIcon plainIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

void TestQtServices::initTestCase()
{
    m_programIcon = plainIcon(Qt::red);
    QApplication::setWindowIcon(m_programIcon);
}

void TestQtServices::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

TestQtServices::OpenBox TestQtServices::openBox(const QString &kind)
{
    OpenBox seen;
    QTimer::singleShot(0, qApp, [&seen] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.parent = box->parentWidget();
        seen.iconKey = box->windowIcon().cacheKey();
        box->reject();
    });
    QtServices services;
    if (kind == QLatin1String("message"))
        services.ShowMessage(QStringLiteral("La hora no es válida."), MessageStyle::Ok);
    else
        services.AskText(QStringLiteral("Hora"), QStringLiteral("Alarma de Horiva"), QString());
    return seen;
}

void TestQtServices::boxBelongsToTheWindowOnScreen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message-box") << QStringLiteral("message");
    QTest::newRow("input-box") << QStringLiteral("input");
}

void TestQtServices::boxBelongsToTheWindowOnScreen()
{
    QFETCH(QString, kind);
    QWidget window;
    window.setWindowIcon(plainIcon(Qt::blue));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Another program's window has the focus.
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());

    const OpenBox box = openBox(kind);
    QCOMPARE(box.parent, &window);
    QCOMPARE(box.iconKey, window.windowIcon().cacheKey());
}

void TestQtServices::boxOfAMinimisedProgramBearsItsIcon_data()
{
    boxBelongsToTheWindowOnScreen_data();
}

void TestQtServices::boxOfAMinimisedProgramBearsItsIcon()
{
    QFETCH(QString, kind);
    QWidget window;
    window.setWindowIcon(plainIcon(Qt::blue));
    window.showMinimized();

    const OpenBox box = openBox(kind);
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.iconKey, m_programIcon.cacheKey());
}

// The real service says why a start failed and leaves telling the user to its caller: no box
// of its own, which the program's logic could not see.
void TestQtServices::failedStartIsReturnedNotShown()
{
#ifdef Q_OS_UNIX
    QTemporaryDir emptyPrefix;
    QVERIFY(emptyPrefix.isValid());
    const EnvironmentGuard prefix("WINEPREFIX", QFile::encodeName(emptyPrefix.path()));

    bool boxOpened = false;
    QTimer::singleShot(0, qApp, [&boxOpened] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxOpened = true;
            box->close();
        }
    });
    QtServices services;
    const StartResult result
        = services.StartCommand(QStringLiteral(R"(c:\install\install.com)"), WindowMode::Hidden);
    QVERIFY(result);
    const auto *missing = std::get_if<MissingFile>(&*result);
    QVERIFY(missing);
    QCOMPARE(missing->nativePath,
        QFile::encodeName(emptyPrefix.path()) + "/dosdevices/c:/install/install.com");
    QTest::qWait(0);
    QVERIFY(!boxOpened);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
#else
    QSKIP("Windows starts command lines as written");
#endif
}

// A handler that the end interrupted (the alarm's wait for its beeps, ended by a close) asks for
// its box after EndProgram: no box opens, not even for a moment, and the answers are those of a
// box closed at once.
void TestQtServices::noBoxOpensAfterTheEnd()
{
    struct ShownBoxes : QObject
    {
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
                ++count;
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);

    QtServices services;
    QWidget window;
    window.show();
    services.EndProgram();
    QVERIFY(!window.isVisible());
    QCOMPARE(services.ShowMessage(QStringLiteral("Alarma establecida a las 7:30:00."),
                 MessageStyle::Ok, QStringLiteral("Alarma")),
        MessageAnswer::Ok);
    QCOMPARE(services.ShowMessage(
                 QStringLiteral("¿Esta de acuerdo con la licencia?"), MessageStyle::YesNo),
        MessageAnswer::No);
    QCOMPARE(services.AskText(QStringLiteral("Hora"), QStringLiteral("Alarma de Horiva"),
                 QStringLiteral("7:30")),
        QString());
    qApp->removeEventFilter(&shown);
    QCOMPARE(shown.count, 0);
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
