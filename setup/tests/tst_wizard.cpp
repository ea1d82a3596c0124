#include "recordingservices.h"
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
        record(QStringLiteral("show ") + pageName(page));
    }
    void closePage(Page page) override { record(QStringLiteral("close ") + pageName(page)); }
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

Page pageNamed(const QString &name)
{
    if (name == QLatin1String("Form2"))
        return Page::Form2;
    if (name == QLatin1String("Form3"))
        return Page::Form3;
    return Page::Form1;
}

} // namespace

// Walks the wizard through the transitions with stand-in services and windows.
class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void welcomePageStaysBehindQuestion();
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

    QTest::newRow("agreement-back-closes-then-shows-welcome")
        << QStringList { "next Form1", "back Form2" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "close Form2",
               "show Form1" }
        << QStringList { "Form1" } << false;
    QTest::newRow("agreement-again-after-going-back-asks-again")
        << QStringList { "next Form1", "back Form2", "next Form1" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "close Form2", "show Form1",
               Viewer, Question, "show Form2", "close Form1" }
        << QStringList { "Form2" } << false;
    QTest::newRow("agreement-next-closes-then-shows-copy")
        << QStringList { "next Form1", "next Form2" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "close Form2",
               "show Form3" }
        << QStringList { "Form3" } << false;
    QTest::newRow("agreement-exit-ends")
        << QStringList { "next Form1", "exit Form2" } << QList<MessageAnswer> {}
        << QStringList { Viewer, Question, "show Form2", "close Form1", "end" } << QStringList {}
        << true;

    const QStringList toCopy
        = { Viewer, Question, "show Form2", "close Form1", "close Form2", "show Form3" };
    QTest::newRow("install-twice-starts-copier-twice")
        << QStringList { "next Form1", "next Form2", "next Form3", "next Form3" }
        << QList<MessageAnswer> {} << (toCopy + QStringList { Copier, Copier })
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

    RecordingServices services;
    for (MessageAnswer answer : answers)
        services.queueAnswer(answer);
    FakePageWindows windows(services);
    Wizard wizard(services, windows);
    wizard.start();
    QCOMPARE(windows.takeLog(), QStringList { "show Form1" });

    for (const QString &event : events) {
        const QString action = event.section(u' ', 0, 0);
        const Page page = pageNamed(event.section(u' ', 1, 1));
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

    QCOMPARE(windows.takeLog(), log);
    QStringList openNames;
    for (Page page : wizard.openPages())
        openNames << pageName(page);
    QCOMPARE(openNames, open);
    QCOMPARE(wizard.ended(), ended);
    QCOMPARE(services.programEnded(), log.contains(QStringLiteral("end")));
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
    wizard.nextClicked(Page::Form1);
    QCOMPARE(openWhileAsked, QList<Page> { Page::Form1 });

    // After the end nothing is handled any more, not even the page's own close report.
    wizard.pageClosed(Page::Form1);
    wizard.nextClicked(Page::Form1);
    QCOMPARE(windows.takeLog(), (QStringList { "show Form1", Viewer, Question, "end" }));
}

QTEST_GUILESS_MAIN(TestWizard)
#include "tst_wizard.moc"
