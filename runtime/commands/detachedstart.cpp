// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "detachedstart.h"

#include "commands/commandstart.h"
#include "commands/lasterrorline.h"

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
#include <utility>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the watching intermediate process reports once the program has ended: its wait status
// and the last line of its error output. One write of it fits in a pipe's atomic size.
struct EndReport
{
    int waitStatus;
    int lineCut; // the line was longer than the bytes of it that follow
    int lineLength;
    char line[LastErrorLine::MaxBytes];
};
static_assert(sizeof(EndReport) <= PIPE_BUF);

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

// The intermediate process's watch: passes the program's error output on to ours, keeping its
// last line, until the program has ended, then reports how it ended and exits. The program's
// end is looked for on every pass, and told by a process descriptor where the system has them:
// a child it left behind may hold its error output open, and write to it, for long after.
[[noreturn]] void watchProgram(pid_t program, int errorOutput, int report)
{
    // Whoever reads our error output or the report may be gone; the watch goes on regardless.
    // A SIGCHLD handler of the program's (a fork keeps it) must not reap the program first.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGCHLD, SIG_DFL);
#ifdef SYS_pidfd_open
    const int programEnd = static_cast<int>(::syscall(SYS_pidfd_open, program, 0));
#else
    const int programEnd = -1;
#endif
    LastErrorLine lastLine;
    bool forwarding = true;
    bool ended = false;
    int drains = 0;
    int waitStatus = 0;
    char buffer[4096];
    for (;;) {
        if (!ended)
            ended = ::waitpid(program, &waitStatus, WNOHANG) == program;
        pollfd watched[2] = { { errorOutput, POLLIN, 0 }, { programEnd, POLLIN, 0 } };
        const nfds_t count = !ended && programEnd >= 0 ? 2 : 1;
        const int ready = ::poll(watched, count, ended ? 0 : programEnd >= 0 ? -1 : 100);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        if (ready == 0) {
            if (ended)
                break;
            continue;
        }
        if (watched[0].revents == 0)
            continue; // the program has ended: found on the next pass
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
    lastLine.finish();
    end.lineCut = lastLine.isCut();
    end.lineLength = static_cast<int>(lastLine.copyTo(end.line));
    writeAll(report, reinterpret_cast<const char *>(&end),
        offsetof(EndReport, line) + static_cast<std::size_t>(end.lineLength));
    ::_exit(0);
}

// Closes every descriptor but the standard three and those kept (at most four), as the
// intermediate process does first: it never execs, and a descriptor of ours it kept open (the
// X connection, the session bus) would outlive us. Without close_range, each is closed in turn.
void closeAllBut(const int *kept, int keptCount)
{
    int sorted[4];
    int count = 0;
    for (int i = 0; i < keptCount && count < 4; ++i) {
        if (kept[i] > STDERR_FILENO)
            sorted[count++] = kept[i];
    }
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && sorted[j - 1] > sorted[j]; --j)
            std::swap(sorted[j - 1], sorted[j]);
    }
    unsigned first = STDERR_FILENO + 1;
#ifdef SYS_close_range
    bool closeRange = true;
#else
    bool closeRange = false;
#endif
    for (int i = 0; i <= count; ++i) {
        const unsigned last = i < count ? static_cast<unsigned>(sorted[i]) - 1 : ~0U;
        if (first <= last) {
#ifdef SYS_close_range
            if (closeRange && ::syscall(SYS_close_range, first, last, 0) != 0)
                closeRange = false;
#endif
            if (!closeRange) {
                rlimit limit {};
                const unsigned end = ::getrlimit(RLIMIT_NOFILE, &limit) == 0
                        && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < 1048576
                    ? static_cast<unsigned>(limit.rlim_cur)
                    : 1048576U;
                for (unsigned fd = first; fd <= last && fd < end; ++fd)
                    ::close(static_cast<int>(fd));
            }
        }
        if (i < count)
            first = static_cast<unsigned>(sorted[i]) + 1;
    }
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

CommandEnd endOfStatus(int waitStatus)
{
    CommandEnd end;
    if (WIFSIGNALED(waitStatus))
        end.signal = WTERMSIG(waitStatus);
    else
        end.exitStatus = WEXITSTATUS(waitStatus);
    return end;
}

// The program's end as the intermediate process reported it; where it could not (it was ended
// first, most likely with its program), its own end stands for the program's.
CommandEnd commandEndOf(const QByteArray &received, int intermediateStatus)
{
    constexpr qsizetype header = offsetof(EndReport, line);
    if (received.size() < header)
        return endOfStatus(intermediateStatus);
    EndReport report {};
    std::memcpy(&report, received.constData(), static_cast<std::size_t>(header));
    const qsizetype lineLength
        = std::clamp<qsizetype>(report.lineLength, 0, received.size() - header);
    CommandEnd end = endOfStatus(report.waitStatus);
    end.lastErrorLine = LastErrorLine::text(
        received.constData() + header, static_cast<std::size_t>(lineLength), report.lineCut != 0);
    return end;
}

// Reads the intermediate process's report from the event loop, reaps it, and tells onEnd.
void watchEnd(pid_t intermediate, int report, CommandEndHandler onEnd)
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
            int status = 0;
            while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) { }
            notifier->deleteLater();
            onEnd(commandEndOf(*received, status));
        });
}

} // namespace

// An intermediate child starts the program in a session of its own, so the program is never
// our child and never left a zombie. Unwatched, the intermediate ends at once; watched, it
// waits for the program and reports its end through a pipe the event loop reads. Program and
// arguments reach exec as the file system's bytes: QProcess would take them as text.
std::optional<StartFailure> startDetached(const NativeCommand &command, CommandEndHandler onEnd)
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
        const int kept[] = { execReport[1], errorOutput[0], errorOutput[1], endReport[1] };
        closeAllBut(kept, watched ? 4 : 1);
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

// Linux has no drive letters, notepad.exe or DOS programs: the command line is carried out
// through the Wine prefix and the desktop's own viewer. There is no shown state to pass: the
// programs choose their own window, and a hidden one (the copier) opens none.
std::optional<StartFailure> startCommandLine(
    const QString &commandLine, bool /*hidden*/, CommandEndHandler onEnd)
{
    const CommandLinePlan plan = nativeCommandFor(commandLine, CommandLineEnvironment::current());
    if (const auto *command = std::get_if<NativeCommand>(&plan))
        return startDetached(*command, std::move(onEnd));
    return std::get<StartFailure>(plan);
}

QString systemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
