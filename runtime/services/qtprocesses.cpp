#include "services/qtservices.h"

#ifdef Q_OS_WIN
#include "commands/windowscommandline.h"

#include <QFile>
#include <QProcess>
#include <qt_windows.h>
#include <string>
#else
#include "commands/commandplan.h"
#include "commands/detachedstart.h"
#endif

#ifdef Q_OS_WIN
// The command line runs exactly as written, found by the system as it would find it, and the
// window mode becomes the shown state of the program's first window. Windows does not report
// why a start failed beyond its error code, nor is the program watched here.
StartResult QtServices::StartProgram(
    const QString &commandLine, WindowMode windowMode, ProgramEndHandler onEnd)
{
    Q_UNUSED(onEnd);
    std::wstring line = commandLine.toStdWString();
    QProcess process;
    process.setCreateProcessArgumentsModifier(
        [&line, windowMode](QProcess::CreateProcessArguments *arguments) {
            arguments->applicationName = nullptr;
            arguments->arguments = line.data();
            arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            arguments->startupInfo->wShowWindow
                = static_cast<WORD>(windowMode == WindowMode::Hidden ? SW_HIDE : SW_SHOWMAXIMIZED);
        });
    // The program set here is replaced by the modifier's command line; Qt still wants one.
    process.setProgram(commandLine.section(u' ', 0, 0));
    if (process.startDetached())
        return std::nullopt;
    const QStringList words = splitWindowsCommandLine(commandLine);
    const QString program = words.isEmpty() ? QString() : words.first();
    return NotExecutable { NotExecutable::Reason::SystemError, QFile::encodeName(program),
        static_cast<int>(::GetLastError()) };
}
#else
// Linux and the like have no drive letters, notepad.exe or DOS programs: the command line is
// carried out through the Wine prefix and the desktop's own viewer. There is no shown state to
// pass: the programs choose their own window, and a hidden one (the copier) opens none.
StartResult QtServices::StartProgram(
    const QString &commandLine, WindowMode windowMode, ProgramEndHandler onEnd)
{
    Q_UNUSED(windowMode);
    const CommandLinePlan plan = nativeCommandFor(commandLine, CommandLineEnvironment::current());
    if (const auto *command = std::get_if<NativeCommand>(&plan))
        return startDetached(*command, std::move(onEnd));
    return std::get<StartFailure>(plan);
}
#endif
