#include "detachedstart.h"

#ifdef Q_OS_UNIX

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the watching intermediate process reports once the program has ended: its wait status
// and the last line of its error output. One write of it fits in a pipe's atomic size.
struct EndReport
{
    int waitStatus;
    int lineLength;
    char line[512];
};

// From here to startDetached's fork, only what an async-signal-safe child may call: no
// allocation, no locks, nothing but system calls.

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The last line with some text in it, kept as output streams by.
class LastLine
{
public:
    void take(const char *data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == '\n')
                endLine();
            else if (m_currentLength < sizeof m_current)
                m_current[m_currentLength++] = data[i];
        }
    }

    // The line kept, into report.
    void finish(EndReport &report)
    {
        endLine();
        for (std::size_t i = 0; i < m_lastLength; ++i)
            report.line[i] = m_last[i];
        report.lineLength = static_cast<int>(m_lastLength);
    }

private:
    void endLine()
    {
        bool hasText = false;
        for (std::size_t i = 0; i < m_currentLength; ++i)
            hasText
                = hasText || (m_current[i] != ' ' && m_current[i] != '\t' && m_current[i] != '\r');
        if (hasText) {
            for (std::size_t i = 0; i < m_currentLength; ++i)
                m_last[i] = m_current[i];
            m_lastLength = m_currentLength;
        }
        m_currentLength = 0;
    }

    char m_current[sizeof EndReport::line] = {};
    std::size_t m_currentLength = 0;
    char m_last[sizeof EndReport::line] = {};
    std::size_t m_lastLength = 0;
};

// The intermediate process's watch: passes the program's error output on to ours, keeping its
// last line, until the program has ended, then reports how it ended and exits.
[[noreturn]] void watchProgram(pid_t program, int errorOutput, int report)
{
    // Whoever reads our error output or the report may be gone; the watch goes on regardless.
    // A SIGCHLD handler of the program's (a fork keeps it) must not reap the program first.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGCHLD, SIG_DFL);
    LastLine lastLine;
    bool forwarding = true;
    bool ended = false;
    int drains = 0;
    int waitStatus = 0;
    char buffer[4096];
    for (;;) {
        pollfd output { errorOutput, POLLIN, 0 };
        const int ready = ::poll(&output, 1, ended ? 0 : 500);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        if (ready == 0) {
            if (ended)
                break;
            // A program may leave a child of its own holding its error output open: the end
            // that counts is the program's.
            ended = ::waitpid(program, &waitStatus, WNOHANG) == program;
            continue;
        }
        const ssize_t got = ::read(errorOutput, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || (ended && ++drains > 16))
            break;
        if (forwarding)
            forwarding = writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(got));
        lastLine.take(buffer, static_cast<std::size_t>(got));
    }
    while (!ended) {
        const pid_t waited = ::waitpid(program, &waitStatus, 0);
        if (waited < 0 && errno != EINTR)
            ::_exit(1); // no status to report
        ended = waited == program;
    }
    EndReport end {};
    end.waitStatus = waitStatus;
    lastLine.finish(end);
    writeAll(report, reinterpret_cast<const char *>(&end),
        offsetof(EndReport, line) + static_cast<std::size_t>(end.lineLength));
    ::_exit(0);
}

void closeAll(std::initializer_list<int> fds)
{
    for (int fd : fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

StartFailure failureOf(int error, const QByteArray &program)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return MissingFile { QFile::decodeName(program), program };
    case EACCES:
    case EPERM:
        return NotExecutable { NotExecutable::Reason::NoRunBit, program };
    case ENOEXEC:
        return NotExecutable { NotExecutable::Reason::NotAProgram, program };
    default:
        return NotExecutable { NotExecutable::Reason::SystemError, program, error };
    }
}

std::optional<ProgramEnd> programEndOf(const QByteArray &received)
{
    constexpr qsizetype header = offsetof(EndReport, line);
    if (received.size() < header)
        return std::nullopt; // the intermediate process was ended before it could tell
    EndReport report {};
    std::memcpy(&report, received.constData(), static_cast<std::size_t>(header));
    const qsizetype lineLength
        = std::clamp<qsizetype>(report.lineLength, 0, received.size() - header);
    ProgramEnd end;
    if (WIFSIGNALED(report.waitStatus))
        end.signal = WTERMSIG(report.waitStatus);
    else
        end.exitStatus = WEXITSTATUS(report.waitStatus);
    end.lastErrorLine = QString::fromLocal8Bit(received.constData() + header, lineLength).trimmed();
    return end;
}

// Reads the intermediate process's report from the event loop, reaps it, and tells onEnd.
void watchEnd(pid_t intermediate, int report, std::function<void(const ProgramEnd &)> onEnd)
{
    ::fcntl(report, F_SETFL, ::fcntl(report, F_GETFL) | O_NONBLOCK);
    auto *notifier
        = new QSocketNotifier(report, QSocketNotifier::Read, QCoreApplication::instance());
    auto received = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
        [notifier, intermediate, report, received, onEnd = std::move(onEnd)] {
            char buffer[sizeof(EndReport)];
            for (;;) {
                const ssize_t got = ::read(report, buffer, sizeof buffer);
                if (got > 0) {
                    received->append(buffer, got);
                    continue;
                }
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    return; // the rest is still to come
                break; // the end of the report
            }
            notifier->setEnabled(false);
            ::close(report);
            // The report ends as the intermediate process exits, so reaping it waits for
            // nothing more than its exit.
            while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) { }
            notifier->deleteLater();
            if (const std::optional<ProgramEnd> end = programEndOf(*received))
                onEnd(*end);
        });
}

} // namespace

// An intermediate child starts the program in a session of its own, so the program is never
// our child and never left a zombie. Unwatched, the intermediate ends at once; watched, it
// waits for the program and reports its end through a pipe the event loop reads. Program and
// arguments reach exec as the file system's bytes: QProcess would take them as text.
std::optional<StartFailure> startDetached(
    const NativeCommand &command, std::function<void(const ProgramEnd &)> onEnd)
{
    QByteArray program = command.program;
    QList<QByteArray> arguments = command.arguments;
    std::vector<char *> argv { program.data() };
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The program starts with no signal blocked and SIGPIPE at its default, whatever ours are.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    const bool watched = static_cast<bool>(onEnd);

    // The program's exec closes execReport; a failed fork or exec writes its errno first.
    int execReport[2] = { -1, -1 };
    int endReport[2] = { -1, -1 };
    int errorOutput[2] = { -1, -1 };
    if (::pipe2(execReport, O_CLOEXEC) != 0
        || (watched
            && (::pipe2(endReport, O_CLOEXEC) != 0 || ::pipe2(errorOutput, O_CLOEXEC) != 0))) {
        const int error = errno;
        closeAll({ execReport[0], execReport[1], endReport[0], endReport[1], errorOutput[0],
            errorOutput[1] });
        return failureOf(error, command.program);
    }
    const pid_t intermediate = ::fork();
    if (intermediate == 0) {
        // Only async-signal-safe calls from here on: other threads may have held locks.
        ::close(execReport[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started == 0) {
            if (watched)
                ::dup2(errorOutput[1], STDERR_FILENO);
            ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(argv[0], argv.data());
        }
        if (started < 0 || started == 0) {
            const int error = errno;
            writeAll(execReport[1], reinterpret_cast<const char *>(&error), sizeof error);
            ::_exit(127);
        }
        if (!watched)
            ::_exit(0);
        ::close(execReport[1]);
        ::close(errorOutput[1]);
        ::close(endReport[0]);
        watchProgram(started, errorOutput[0], endReport[1]);
    }
    closeAll({ execReport[1], endReport[1], errorOutput[0], errorOutput[1] });
    if (intermediate < 0) {
        const int error = errno;
        closeAll({ execReport[0], endReport[0] });
        return failureOf(error, command.program);
    }
    int error = 0;
    ssize_t got = 0;
    do
        got = ::read(execReport[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(execReport[0]);
    const bool started = got == 0;
    if (started && watched) {
        watchEnd(intermediate, endReport[0], std::move(onEnd));
        return std::nullopt;
    }
    // Unwatched, the intermediate has ended or is ending; watched, its program failed to start
    // and its watch ends at once.
    closeAll({ endReport[0] });
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) { }
    if (started)
        return std::nullopt;
    return failureOf(got == sizeof error ? error : EIO, command.program);
}

#endif
