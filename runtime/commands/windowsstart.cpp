// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

// Starting a command line on Windows, exactly as written: the system finds the program as it
// would for any other caller, and the files the command line names must be there first
// (firstMissingFile). A watched program's error output is read on a thread of its own, and its
// end reaches the event loop through an event the thread sets.
#include "commands/commandstart.h"

#include "commands/commandplan.h"
#include "commands/lasterrorline.h"
#include "commands/windowscommandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWinEventNotifier>

#include <qt_windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

class Handle
{
public:
    explicit Handle(HANDLE handle = nullptr)
        : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle)
    {
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle() { reset(); }

    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void reset(HANDLE handle = nullptr)
    {
        if (m_handle)
            ::CloseHandle(m_handle);
        m_handle = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
    }

private:
    HANDLE m_handle;
};

// What the watching thread hands to the event loop once the program has ended.
struct Watch
{
    Handle process;
    Handle errorOutput; // our end of the pipe the program writes its error output into
    Handle finished; // set by the watching thread once exitCode and lastLine are final
    DWORD exitCode = 0;
    LastErrorLine lastLine;
};

void readAvailable(Watch &watch)
{
    char buffer[4096];
    DWORD available = 0;
    while (::PeekNamedPipe(watch.errorOutput.get(), nullptr, 0, nullptr, &available, nullptr)
        && available > 0) {
        DWORD got = 0;
        if (!::ReadFile(watch.errorOutput.get(), buffer, std::min<DWORD>(available, sizeof buffer),
                &got, nullptr)
            || got == 0)
            return;
        watch.lastLine.take(buffer, got);
    }
}

// Runs on a thread of its own: reads the error output as it comes, so the program never blocks
// on a full pipe, and checks on every pass whether the program has ended. A child it left
// behind holding the pipe open does not hold the report back. Anonymous pipes cannot be waited
// on together with the process, hence the short passes.
void watch(std::shared_ptr<Watch> watch)
{
    for (;;) {
        readAvailable(*watch);
        if (::WaitForSingleObject(watch->process.get(), 50) == WAIT_OBJECT_0)
            break;
    }
    readAvailable(*watch);
    watch->lastLine.finish();
    if (!::GetExitCodeProcess(watch->process.get(), &watch->exitCode))
        watch->exitCode = static_cast<DWORD>(-1);
    ::SetEvent(watch->finished.get());
}

// Where a path as written is looked for: itself, made absolute against the current folder.
QByteArray windowsPathOf(const QString &written)
{
    return QFile::encodeName(QDir::toNativeSeparators(QFileInfo(written).absoluteFilePath()));
}

// An inheritable handle on the null device, for the standard streams the program does not share.
HANDLE openNullDevice(DWORD access)
{
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    return ::CreateFileW(
        L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
}

// Whether the system refused the program's file, which is there (it was looked for before the
// start), as no program it can run: a folder, a file that is no image for this machine, or one
// that Wine hands to its loader of DOS programs, finds none, and reports "not found".
bool refusedAsProgram(DWORD error, const QString &program)
{
    const QFileInfo file(program);
    if (file.isDir())
        return true;
    switch (error) {
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MARKED_INVALID:
        return true;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return file.isFile();
    default:
        return false;
    }
}

} // namespace

std::optional<StartFailure> startCommandLine(
    const QString &commandLine, bool hidden, CommandEndHandler onEnd)
{
    const QStringList words = splitWindowsCommandLine(commandLine);
    if (words.isEmpty() || words.first().isEmpty())
        return NotOnPath {};
    if (const std::optional<MissingFile> missing = firstMissingFile(words, windowsPathOf))
        return *missing;

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(hidden ? SW_HIDE : SW_SHOWMAXIMIZED);
    // A console program started hidden gets no console window either.
    DWORD flags = CREATE_UNICODE_ENVIRONMENT | (hidden ? CREATE_NO_WINDOW : 0);

    auto watched = onEnd ? std::make_shared<Watch>() : nullptr;
    Handle errorWrite, inputRead, outputWrite;
    if (watched) {
        SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
        HANDLE read = nullptr, write = nullptr;
        if (!::CreatePipe(&read, &write, &inherit, 64 * 1024))
            return NotExecutable { NotExecutable::Reason::SystemError,
                QFile::encodeName(words.first()), static_cast<int>(::GetLastError()) };
        watched->errorOutput.reset(read);
        errorWrite.reset(write);
        // Only the program's end of the pipe is inherited.
        ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
        inputRead.reset(openNullDevice(GENERIC_READ));
        outputWrite.reset(openNullDevice(GENERIC_WRITE));
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdInput = inputRead.get();
        startup.hStdOutput = outputWrite.get();
        startup.hStdError = errorWrite.get();
        watched->finished.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    }

    // CreateProcessW may write into the command line it is given.
    std::wstring line = commandLine.toStdWString();
    PROCESS_INFORMATION process {};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, watched ? TRUE : FALSE, flags,
            nullptr, nullptr, &startup, &process)) {
        const DWORD error = ::GetLastError();
        const QString &program = words.first();
        const bool bareName
            = !program.contains(u'\\') && !program.contains(u'/') && !program.contains(u':');
        if (bareName && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND))
            return NotOnPath { program };
        if (!bareName && refusedAsProgram(error, program))
            return NotExecutable { NotExecutable::Reason::NotAProgram, QFile::encodeName(program) };
        return NotExecutable { NotExecutable::Reason::SystemError, QFile::encodeName(program),
            static_cast<int>(error) };
    }
    ::CloseHandle(process.hThread);
    if (!watched) {
        ::CloseHandle(process.hProcess);
        return std::nullopt;
    }

    watched->process.reset(process.hProcess);
    // Our copies of the program's ends: the pipe reports its end once the program's are closed.
    errorWrite.reset();
    inputRead.reset();
    outputWrite.reset();

    auto *notifier = new QWinEventNotifier(watched->finished.get(), QCoreApplication::instance());
    QObject::connect(notifier, &QWinEventNotifier::activated, notifier,
        [notifier, watched, onEnd = std::move(onEnd)] {
            notifier->setEnabled(false);
            notifier->deleteLater();
            CommandEnd end;
            end.exitStatus = static_cast<int>(watched->exitCode);
            end.lastErrorLine = watched->lastLine.text();
            onEnd(end);
        });
    std::thread(watch, watched).detach();
    return std::nullopt;
}

QString systemErrorText(int code)
{
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
    ::LocalFree(text);
    if (!message.isEmpty())
        return message;
    return QStringLiteral("código de error %1").arg(code);
}
