#include "qtservices.h"

#include "commandline.h"

#ifdef Q_OS_WIN
#include <QProcess>
#include <qt_windows.h>
#include <string>
#endif

namespace {

#ifdef Q_OS_WIN
// The command line runs exactly as written, found by the system as it would find it, and the
// window mode becomes the shown state of the program's first window.
bool startCommandLine(const QString &commandLine, WindowMode windowMode, QString *failure)
{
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
        return true;
    *failure = cannotStartMessage(commandLine);
    return false;
}
#else
// Linux and the like have no drive letters, notepad.exe or DOS programs: the command line is
// carried out through the Wine prefix and the desktop's own viewer. There is no shown state to
// pass: the programs choose their own window, and a hidden one (the copier) opens none.
bool startCommandLine(const QString &commandLine, WindowMode windowMode, QString *failure)
{
    Q_UNUSED(windowMode);
    const CommandLinePlan plan = nativeCommandFor(commandLine, CommandLineEnvironment::current());
    if (plan.command && startDetached(*plan.command))
        return true;
    *failure = cannotStartMessage(commandLine, plan.missingFile);
    return false;
}
#endif

} // namespace

void QtServices::StartProgram(const QString &commandLine, WindowMode windowMode)
{
    // The callers go on as if the program had started; a failure said nowhere would read as
    // success, so the user is told here.
    QString failure;
    if (!startCommandLine(commandLine, windowMode, &failure))
        ShowMessage(failure, MessageStyle::Warning);
}
