// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "services/recordingservices.h"
#include "wizard.h"

#include <QtTest>

namespace {

// Stands in for the page windows and writes what they are asked to do into one log, after the
// services calls made so far, so the log shows the order of everything the wizard did.
class FakePageWindows : public PageWindows
{
public:
    explicit FakePageWindows(RecordingServices &services)
        : m_services(services)
    {
    }

    void showPage(Page page, Wizard &) override
    {
        record(QStringLiteral("show ") + pageObjectName(page));
    }
    void closePage(Page page) override { record(QStringLiteral("close ") + pageObjectName(page)); }
    void finish() override { record(QStringLiteral("finish")); }

    QStringList takeLog()
    {
        m_log << m_services.takeCalls();
        return std::exchange(m_log, {});
    }

private:
    void record(const QString &line) { m_log << m_services.takeCalls() << line; }

    RecordingServices &m_services;
    QStringList m_log;
};

const QString Viewer = QStringLiteral(R"(start: notepad.exe c:\install\EULA.TXT | 3)");
const QString Question = QStringLiteral(
    "message: ¿Esta de acuerdo con la licencia? | 4 | Instalación de Tarvel Vorda 1.0 Beta");
const QString Copier = QStringLiteral(R"(start: c:\install\install.com | 0)");

// A warning box with the wizard's title.
QString warning(const QString &text)
{
    return QStringLiteral("message: %1 | 48 | Instalación de Tarvel Vorda 1.0 Beta").arg(text);
}

Page pageWithObjectName(const QString &name)
{
    if (name == QLatin1String("Form2"))
        return Page::Licence;
    if (name == QLatin1String("Form3"))
        return Page::Copy;
    return Page::Welcome;
}

// Runs one event on an open page: "next Form1", "back Form3", "exit Form2", "frame Form1"
// (closed with the window frame), or the copier started longest ago ending: "copier-ends 3
// no space left" (its exit status and last error line), "copier-killed 9" (a signal).
void runEvent(const QString &event, Wizard &wizard, RecordingServices &services)
{
    const QString action = event.section(u' ', 0, 0);
    if (action.startsWith(QLatin1String("copier-"))) {
        const int status = event.section(u' ', 1, 1).toInt();
        const QString line = event.section(u' ', 2);
        const bool killed = action == QLatin1String("copier-killed");
        QVERIFY2(services.endStartedCommand(
                     CommandEnd { killed ? 0 : status, killed ? status : 0, line }),
            qPrintable(event));
        return;
    }
    const Page page = pageWithObjectName(event.section(u' ', 1, 1));
    // Only an open page can be clicked or closed.
    QVERIFY2(wizard.isOpen(page), qPrintable(event));
    if (action == QLatin1String("next"))
        wizard.nextClicked(page);
    else if (action == QLatin1String("back"))
        wizard.backClicked(page);
    else if (action == QLatin1String("exit"))
        wizard.exitClicked();
    else
        wizard.pageClosed(page);
}

QStringList objectNamesOf(const QList<Page> &pages)
{
    QStringList names;
    for (Page page : pages)
        names << pageObjectName(page);
    return names;
}

// The wizard with stand-in windows on recording services, whose answers and start results a test
// queues before it plays.
struct WizardRun
{
    RecordingServices services;
    FakePageWindows windows { services };
    Wizard wizard { services, windows };

    // Starts the wizard, which always shows Form1, runs the events, and checks what it did after
    // the start and which pages it left open.
    void play(const QStringList &events, const QStringList &log, const QStringList &open)
    {
        wizard.start();
        QCOMPARE(windows.takeLog(), QStringList { "show Form1" });
        for (const QString &event : events) {
            runEvent(event, wizard, services);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(windows.takeLog(), log);
        QCOMPARE(objectNamesOf(wizard.openPages()), open);
    }
};

} // namespace

// Walks the wizard through the transitions with stand-in services and windows.
class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void welcomePageStaysBehindQuestion();
    void failuresAreShown_data();
    void failuresAreShown();
};

void TestWizard::transitions_data()
{
    // Events are "next Form1", "back Form3", "exit Form2", "frame Form1" (closed with the
    // window frame). Answers are the licence question's, in turn (Yes where none is left).
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("log"); // after the start, which always shows Form1
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<bool>("ended");

    const MessageAnswer no = MessageAnswer::No;

    QTest::newRow("start-shows-welcome") << QStringList {} << QList<MessageAnswer> {}
                                         << QStringList {} << QStringList { "Form1" } << false;
    QTest::newRow("welcome-next-asks-then-shows-agreement-then-closes-welcome")
        << QStringList { "next Form1" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1" } << QStringList { "Form2" }
        << false;
    QTest::newRow("no-to-licence-ends-at-once")
        << QStringList { "next Form1" } << QList<MessageAnswer> { no }
        << QStringList { Viewer, Question, "end" } << QStringList {} << true;
    QTest::newRow("welcome-exit-ends") << QStringList { "exit Form1" } << QList<MessageAnswer> {}
                                       << QStringList { "end" } << QStringList {} << true;

    QTest::newRow("agreement-back-shows-welcome-then-closes")
        << QStringList { "next Form1", "back Form2" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "show Form1",
               "close Form2" }
        << QStringList { "Form1" } << false;
    QTest::newRow("agreement-again-after-going-back-asks-again")
        << QStringList { "next Form1", "back Form2", "next Form1" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "show Form1", "close Form2",
               Viewer, Question, "show Form2", "close Form1" }
        << QStringList { "Form2" } << false;
    QTest::newRow("agreement-next-shows-copy-then-closes")
        << QStringList { "next Form1", "next Form2" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "show Form3",
               "close Form2" }
        << QStringList { "Form3" } << false;
    QTest::newRow("agreement-exit-ends")
        << QStringList { "next Form1", "exit Form2" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "end" } << QStringList {}
        << true;

    const QStringList toCopy
        = { Viewer, Question, "show Form2", "close Form1", "show Form3", "close Form2" };
    // One copier at a time: "Instalar" while it runs only beeps, and starts one once it ended.
    QTest::newRow("install-while-copying-only-beeps")
        << QStringList { "next Form1", "next Form2", "next Form3", "next Form3" }
        << QList<MessageAnswer> {} << (toCopy + QStringList { Copier, "beep" })
        << QStringList { "Form3" } << false;
    QTest::newRow("install-again-once-the-copier-ended")
        << QStringList { "next Form1", "next Form2", "next Form3", "copier-ends 0", "next Form3",
               "next Form3" }
        << QList<MessageAnswer> {} << (toCopy + QStringList { Copier, Copier, "beep" })
        << QStringList { "Form3" } << false;
    QTest::newRow("copy-back-opens-licence-and-asks-again")
        << QStringList { "next Form1", "next Form2", "back Form3" } << QList<MessageAnswer> {}
        << (toCopy + QStringList { "close Form3", Viewer, Question, "show Form2" })
        << QStringList { "Form2" } << false;
    QTest::newRow("copy-back-then-no-ends")
        << QStringList { "next Form1", "next Form2", "back Form3" }
        << QList<MessageAnswer> { MessageAnswer::Yes, no }
        << (toCopy + QStringList { "close Form3", Viewer, Question, "end" }) << QStringList {}
        << true;
    QTest::newRow("copy-exit-ends")
        << QStringList { "next Form1", "next Form2", "exit Form3" } << QList<MessageAnswer> {}
        << (toCopy + QStringList { "end" }) << QStringList {} << true;

    // Closing the last page with the window frame ends the program on its own.
    QTest::newRow("frame-close-of-welcome-finishes")
        << QStringList { "frame Form1" } << QList<MessageAnswer> {} << QStringList { "finish" }
        << QStringList {} << true;
    QTest::newRow("frame-close-of-copy-finishes")
        << QStringList { "next Form1", "next Form2", "frame Form3" } << QList<MessageAnswer> {}
        << (toCopy + QStringList { "finish" }) << QStringList {} << true;
}

void TestWizard::transitions()
{
    QFETCH(QStringList, events);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, log);
    QFETCH(QStringList, open);
    QFETCH(bool, ended);

    WizardRun run;
    for (MessageAnswer answer : answers)
        run.services.queueAnswer(answer);
    run.play(events, log, open);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.wizard.ended(), ended);
    QCOMPARE(run.services.programEnded(), log.contains(QStringLiteral("end")));
}

void TestWizard::welcomePageStaysBehindQuestion()
{
    RecordingServices services;
    FakePageWindows windows(services);
    Wizard wizard(services, windows);
    wizard.start();

    QList<Page> openWhileAsked;
    services.setWhileModal([&] { openWhileAsked = wizard.openPages(); });
    services.queueAnswer(MessageAnswer::No);
    wizard.nextClicked(Page::Welcome);
    QCOMPARE(openWhileAsked, QList<Page> { Page::Welcome });

    // After the end nothing is handled any more, not even the page's own close report.
    wizard.pageClosed(Page::Welcome);
    wizard.nextClicked(Page::Welcome);
    QCOMPARE(windows.takeLog(), (QStringList { "show Form1", Viewer, Question, "end" }));
}

// A program that cannot start, or a copier that fails later, is shown in a warning box with
// the wizard's title, and the wizard goes on where it was.
void TestWizard::failuresAreShown_data()
{
    // What each start gives, in turn ("started", "licence-missing", "no-wine"); then all start.
    QTest::addColumn<QStringList>("starts");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log"); // after the start, which always shows Form1
    QTest::addColumn<QStringList>("open");

    const QString licenceWarning
        = warning("No se pudo iniciar el programa:\n\nnotepad.exe c:\\install\\EULA.TXT\n\n"
                  "No se encuentra el archivo c:\\install\\EULA.TXT\n"
                  "(/home/ana/.wine/dosdevices/c:/install/EULA.TXT)");
    const QString noWineWarning
        = warning("No se pudo iniciar el programa:\n\nc:\\install\\install.com\n\nEl archivo "
                  "/home/ana/.wine/dosdevices/c:/install/install.com es un programa de Windows y "
                  "Wine no está instalado.");
    const QString exitWarning = warning("El programa terminó con el código de salida 3:\n\n"
                                        "c:\\install\\install.com\n\nno space left");
    const QStringList toCopy = { "next Form1", "next Form2", "next Form3" }; // the copier runs
    const QStringList copying
        = { Viewer, Question, "show Form2", "close Form1", "show Form3", "close Form2", Copier };

    QTest::newRow("licence-missing-told-before-question")
        << QStringList { "licence-missing" } << QStringList { "next Form1" }
        << QStringList { Viewer, licenceWarning, Question, "show Form2", "close Form1" }
        << QStringList { "Form2" };
    QTest::newRow("copier-cannot-start-page-stays")
        << QStringList { "started", "no-wine" } << toCopy
        << (copying + QStringList { noWineWarning }) << QStringList { "Form3" };
    QTest::newRow("copier-that-could-not-start-is-not-running")
        << QStringList { "started", "no-wine" } << (toCopy + QStringList { "next Form3" })
        << (copying + QStringList { noWineWarning, Copier }) << QStringList { "Form3" };
    QTest::newRow("copier-fails-later-page-stays")
        << QStringList {} << (toCopy + QStringList { "copier-ends 3 no space left" })
        << (copying + QStringList { exitWarning }) << QStringList { "Form3" };
#ifdef Q_OS_UNIX
    // Only Unix ends a program by a signal, and names it.
    const QString killedWarning
        = warning("El programa terminó por la señal 9 (SIGKILL):\n\nc:\\install\\install.com");
    QTest::newRow("copier-killed")
        << QStringList {} << (toCopy + QStringList { "copier-killed 9" })
        << (copying + QStringList { killedWarning }) << QStringList { "Form3" };
#endif
    QTest::newRow("copier-succeeds-silently")
        << QStringList {} << (toCopy + QStringList { "copier-ends 0 aviso" }) << copying
        << QStringList { "Form3" };
    QTest::newRow("install-again-after-a-failure")
        << QStringList {} << (toCopy + QStringList { "copier-ends 3 no space left", "next Form3" })
        << (copying + QStringList { exitWarning, Copier }) << QStringList { "Form3" };
    QTest::newRow("each-copier-told-apart")
        << QStringList {}
        << (toCopy + QStringList { "copier-ends 0", "next Form3", "copier-ends 3 no space left" })
        << (copying + QStringList { Copier, exitWarning }) << QStringList { "Form3" };
    QTest::newRow("copier-fails-after-going-back")
        << QStringList {} << (toCopy + QStringList { "back Form3", "copier-ends 3 no space left" })
        << (copying + QStringList { "close Form3", Viewer, Question, "show Form2", exitWarning })
        << QStringList { "Form2" };
    QTest::newRow("copier-fails-after-the-end-says-nothing")
        << QStringList {} << (toCopy + QStringList { "exit Form3", "copier-ends 3 no space left" })
        << (copying + QStringList { "end" }) << QStringList {};
}

void TestWizard::failuresAreShown()
{
    QFETCH(QStringList, starts);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);
    QFETCH(QStringList, open);

    WizardRun run;
    for (const QString &start : starts) {
        if (start == QLatin1String("licence-missing")) {
            run.services.queueStartResult(MissingFile {
                R"(c:\install\EULA.TXT)", "/home/ana/.wine/dosdevices/c:/install/EULA.TXT" });
        } else if (start == QLatin1String("no-wine")) {
            run.services.queueStartResult(NotExecutable { NotExecutable::Reason::NoWine,
                "/home/ana/.wine/dosdevices/c:/install/install.com" });
        } else {
            run.services.queueStartResult(std::nullopt);
        }
    }
    run.play(events, log, open);
}

QTEST_GUILESS_MAIN(TestWizard)
#include "tst_wizard.moc"
