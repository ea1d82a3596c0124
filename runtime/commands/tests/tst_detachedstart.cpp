// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "commands/detachedstart.h"
#include "scratchfiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

QByteArray readFile(const QByteArray &path)
{
    std::ifstream file(fsPath(path), std::ios::binary);
    return QByteArray::fromStdString({ std::istreambuf_iterator<char>(file), {} });
}

// Whether we have no child left, so nothing started was left a zombie or our child.
bool noChildLeft()
{
    errno = 0;
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// Sends our standard error to a file for the guard's scope.
class ErrorOutputCapture
{
public:
    explicit ErrorOutputCapture(const QByteArray &path)
        : m_saved(::dup(STDERR_FILENO))
    {
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~ErrorOutputCapture()
    {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    ErrorOutputCapture(const ErrorOutputCapture &) = delete;
    ErrorOutputCapture &operator=(const ErrorOutputCapture &) = delete;

private:
    int m_saved;
};

} // namespace

// Starting a program apart from us, and watching how it ends, with real processes.
class TestDetachedStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithPathsAsBytes();
    void startFailureSaysWhy_data();
    void startFailureSaysWhy();
    void watchedEndIsTold_data();
    void watchedEndIsTold();
    void startReturnsWhileTheProgramRuns();
    void endIsToldThoughAChildKeepsErrorOutput_data();
    void endIsToldThoughAChildKeepsErrorOutput();
    void noDescriptorOfOursIsKept_data();
    void noDescriptorOfOursIsKept();
    void endedWatchIsToldToo();

private:
    QByteArray path(const char *name) const { return QFile::encodeName(m_root->filePath(name)); }
    // Starts a shell script watched, and waits for its end to be told.
    std::optional<CommandEnd> runWatched(const QByteArray &script, const char *name);

    // Made as the test starts: listing the functions (-functions) makes none.
    std::optional<QTemporaryDir> m_root;
};

void TestDetachedStart::initTestCase()
{
    m_root.emplace();
    QVERIFY(m_root->isValid());
}

std::optional<CommandEnd> TestDetachedStart::runWatched(const QByteArray &script, const char *name)
{
    const QByteArray program = path(name);
    if (!writeFile(program, "#!/bin/sh\n" + script, true))
        return std::nullopt;
    std::optional<CommandEnd> told;
    int times = 0;
    const std::optional<StartFailure> failure
        = startDetached(NativeCommand { program, {} }, [&](const CommandEnd &end) {
              told = end;
              ++times;
          });
    if (failure)
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return told.has_value(); }, 10000))
        return std::nullopt;
    // Told once only, however long the event loop goes on.
    QTest::qWait(50);
    return times == 1 ? told : std::nullopt;
}

// The started program gets its path and arguments byte for byte, and is not left our child.
void TestDetachedStart::startsWithPathsAsBytes()
{
    const QByteArray folder = path("arranque-") + "\xff";
    const QByteArray program = folder + "/anotar.sh";
    const QByteArray log = folder + "/registro-\xe9.log";
    QVERIFY(writeFile(program,
        "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" >\"$1.tmp\"\n"
        "mv \"$1.tmp\" \"$1\"\n",
        true));
    QVERIFY(!startDetached(NativeCommand { program, { log, "dos palabras", "c:\\install" } }));
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(fsPath(log)), 10000);
    QCOMPARE(readFile(log), program + '\n' + log + "\ndos palabras\nc:\\install\n");
    QVERIFY(noChildLeft());
    std::error_code error;
    fs::remove_all(fsPath(folder), error); // QTemporaryDir cannot remove a name that is not UTF-8
}

// What exec refused is told, watched or not, and nothing is left running.
void TestDetachedStart::startFailureSaysWhy_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("runnable");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<int>("reason"); // NotExecutable::Reason, or -1 for MissingFile

    const int noRunBit = static_cast<int>(NotExecutable::Reason::NoRunBit);
    const int notAProgram = static_cast<int>(NotExecutable::Reason::NotAProgram);
    for (const bool watched : { false, true }) {
        const char *how = watched ? "watched" : "unwatched";
        QTest::addRow("no-run-bit-%s", how)
            << QByteArray("#!/bin/sh\n") << false << watched << noRunBit;
        QTest::addRow("not-a-program-%s", how)
            << QByteArray("texto, no un programa\n") << true << watched << notAProgram;
        QTest::addRow("missing-%s", how) << QByteArray() << false << watched << -1;
    }
}

void TestDetachedStart::startFailureSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, runnable);
    QFETCH(bool, watched);
    QFETCH(int, reason);

    const QByteArray program = path(QTest::currentDataTag());
    if (!content.isEmpty())
        QVERIFY(writeFile(program, content, runnable));
    bool told = false;
    const std::optional<StartFailure> failure = startDetached(NativeCommand { program, {} },
        watched ? CommandEndHandler([&](const CommandEnd &) { told = true; }) : nullptr);
    QVERIFY(failure);
    if (reason < 0) {
        QCOMPARE(*failure, (StartFailure { MissingFile { QFile::decodeName(program), program } }));
    } else {
        QCOMPARE(*failure,
            (StartFailure {
                NotExecutable { static_cast<NotExecutable::Reason>(reason), program } }));
    }
    QVERIFY(noChildLeft());
    QTest::qWait(50);
    QVERIFY(!told);
}

// However the program ends, the end is told with its status and the last line of its error
// output, which still reaches our own error output.
void TestDetachedStart::watchedEndIsTold_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("lastErrorLine");
    QTest::addColumn<QByteArray>("errorOutput"); // what reached our own

    QTest::newRow("exit-3-after-error-lines")
        << QByteArray("printf 'copiando\\nno space left\\n' >&2\nexit 3\n") << 3 << 0
        << "no space left" << QByteArray("copiando\nno space left\n");
    QTest::newRow("success-is-told-too")
        << QByteArray("echo aviso >&2\n") << 0 << 0 << "aviso" << QByteArray("aviso\n");
    QTest::newRow("no-error-output")
        << QByteArray("echo salida\nexit 1\n") << 1 << 0 << "" << QByteArray();
    QTest::newRow("last-line-without-newline") << QByteArray("printf 'uno\\nfinal' >&2\nexit 2\n")
                                               << 2 << 0 << "final" << QByteArray("uno\nfinal");
    QTest::newRow("blank-lines-after-the-last")
        << QByteArray("printf 'uno\\n  dos \\r\\n\\n \\t\\n' >&2\nexit 2\n") << 2 << 0 << "dos"
        << QByteArray("uno\n  dos \r\n\n \t\n");
    QTest::newRow("progress-lines-end-at-a-carriage-return")
        << QByteArray("printf 'copiando 10%%\\rcopiando 90%%\\r  \\r' >&2\nexit 2\n") << 2 << 0
        << "copiando 90%" << QByteArray("copiando 10%\rcopiando 90%\r  \r");
    QTest::newRow("long-line-cut-with-an-ellipsis")
        << QByteArray("printf '%0600d' 0 >&2\nexit 5\n") << 5 << 0 << QString(199, u'0') + u'…'
        << QByteArray(600, '0');
    const QByteArray euros = QByteArray("€").repeated(300); // three bytes each
    QTest::newRow("long-line-of-wide-characters-cut-with-an-ellipsis")
        << QByteArray("printf '" + euros + "' >&2\nexit 5\n") << 5 << 0 << QString(199, u'€') + u'…'
        << euros;
    QTest::newRow("ended-by-a-signal") << QByteArray("echo adiós >&2\nkill -KILL $$\n") << 0
                                       << SIGKILL << "adiós" << QByteArray("adiós\n");
}

void TestDetachedStart::watchedEndIsTold()
{
    QFETCH(QByteArray, script);
    QFETCH(int, exitStatus);
    QFETCH(int, signal);
    QFETCH(QString, lastErrorLine);
    QFETCH(QByteArray, errorOutput);

    const QByteArray captured = path("salida-de-error.txt");
    std::optional<CommandEnd> end;
    {
        const ErrorOutputCapture capture(captured);
        end = runWatched(script, QTest::currentDataTag());
    }
    QVERIFY(end);
    QCOMPARE(end->exitStatus, exitStatus);
    QCOMPARE(end->signal, signal);
    QCOMPARE(end->lastErrorLine, lastErrorLine);
    QCOMPARE(end->failed(), exitStatus != 0 || signal != 0);
    QCOMPARE(readFile(captured), errorOutput);
    QVERIFY(noChildLeft());
}

// Nothing waits for a watched program: the start returns while it runs. The program ends only
// once the test, after the start has returned, lets it.
void TestDetachedStart::startReturnsWhileTheProgramRuns()
{
    const QByteArray program = path("lento.sh");
    const QByteArray finished = path("lento.terminado");
    const QByteArray go = path("lento.adelante");
    QVERIFY(writeFile(program,
        "#!/bin/sh\nwhile [ ! -e \"$2\" ]; do sleep 0.05; done\n: >\"$1\"\nexit 3\n", true));
    std::optional<CommandEnd> told;
    QVERIFY(!startDetached(
        NativeCommand { program, { finished, go } }, [&](const CommandEnd &end) { told = end; }));
    QVERIFY(!fs::exists(fsPath(finished)));
    QVERIFY(!told);
    QVERIFY(writeFile(go, "", false));
    QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
    QVERIFY(fs::exists(fsPath(finished)));
    QCOMPARE(told->exitStatus, 3);
    QVERIFY(noChildLeft());
}

// A program that leaves a child of its own holding its error output still has its end told
// when it ends, not when the child does: whether the child is silent or goes on writing.
void TestDetachedStart::endIsToldThoughAChildKeepsErrorOutput_data()
{
    QTest::addColumn<QByteArray>("child");

    QTest::newRow("silent-child") << QByteArray("sleep 30");
    QTest::newRow("child-writing-all-along")
        << QByteArray("while :; do echo sigo >&2; sleep 0.1; done");
}

void TestDetachedStart::endIsToldThoughAChildKeepsErrorOutput()
{
    QFETCH(QByteArray, child);

    const QByteArray sleeper = path("hijo.pid");
    const QByteArray script = "(" + child + ") &\necho $! >\"" + sleeper + "\"\nexit 4\n";
    std::optional<CommandEnd> end;
    {
        const ErrorOutputCapture capture(path("salida-del-hijo.txt"));
        end = runWatched(script, QTest::currentDataTag());
    }
    const pid_t childPid = static_cast<pid_t>(readFile(sleeper).trimmed().toInt());
    QVERIFY(childPid > 0);
    const bool childStillRuns = ::kill(childPid, 0) == 0;
    ::kill(childPid, SIGKILL);
    QVERIFY(end);
    QCOMPARE(end->exitStatus, 4);
    QVERIFY(childStillRuns);
}

// Neither the program nor what watches it keeps a descriptor of ours: a pipe we made without
// close-on-exec (as a library might make one, or our X connection) ends for its reader once we
// close our own end, while the program still runs. Were it kept, our window would stay on screen
// after we were gone, for as long as the program runs.
void TestDetachedStart::noDescriptorOfOursIsKept_data()
{
    QTest::addColumn<bool>("watched");

    QTest::newRow("watched") << true;
    QTest::newRow("unwatched") << false;
}

void TestDetachedStart::noDescriptorOfOursIsKept()
{
    QFETCH(bool, watched);

    int ours[2];
    QVERIFY(::pipe(ours) == 0);
    const QByteArray running = path("corriendo.pid");
    QFile::remove(QFile::decodeName(running));
    const QByteArray program = path("largo.sh");
    QVERIFY(writeFile(program, "#!/bin/sh\necho $$ >\"$1\"\nexec sleep 30\n", true));
    std::optional<CommandEnd> told;
    const std::optional<StartFailure> failure
        = startDetached(NativeCommand { program, { running } },
            watched ? CommandEndHandler([&](const CommandEnd &end) { told = end; }) : nullptr);
    ::close(ours[1]);
    QVERIFY(!failure);
    QTRY_VERIFY_WITH_TIMEOUT(!readFile(running).trimmed().isEmpty(), 10000);
    const pid_t started = static_cast<pid_t>(readFile(running).trimmed().toInt());

    ::fcntl(ours[0], F_SETFL, O_NONBLOCK);
    char byte;
    QTRY_VERIFY_WITH_TIMEOUT(::read(ours[0], &byte, 1) == 0, 5000);
    ::close(ours[0]);
    QVERIFY(::kill(started, 0) == 0);

    ::kill(started, SIGKILL);
    if (watched) {
        QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
        QCOMPARE(told->signal, SIGKILL);
    }
    QTRY_VERIFY_WITH_TIMEOUT(noChildLeft(), 10000);
}

// When what watches the program is ended before it can tell (killed with the program's whole
// session), the end is still told, as its own: a watcher of the program never waits forever.
void TestDetachedStart::endedWatchIsToldToo()
{
    const QByteArray running = path("sesion.pid");
    const QByteArray program = path("sesion.sh");
    QVERIFY(writeFile(program, "#!/bin/sh\necho $$ >\"$1\"\nexec sleep 30\n", true));
    std::optional<CommandEnd> told;
    QVERIFY(!startDetached(
        NativeCommand { program, { running } }, [&](const CommandEnd &end) { told = end; }));
    QTRY_VERIFY_WITH_TIMEOUT(!readFile(running).trimmed().isEmpty(), 10000);
    const pid_t started = static_cast<pid_t>(readFile(running).trimmed().toInt());
    // The program's session is the watcher's: its id is the watcher's.
    const pid_t session = ::getsid(started);
    QVERIFY(session > 0 && session != ::getsid(0));
    QVERIFY(::kill(-session, SIGKILL) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
    QCOMPARE(told->signal, SIGKILL);
    QVERIFY(told->failed());
    QVERIFY(noChildLeft());
}

QTEST_GUILESS_MAIN(TestDetachedStart)
#include "tst_detachedstart.moc"
