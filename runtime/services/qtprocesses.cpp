// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "services/qtservices.h"

#ifdef Q_OS_WIN
#include "commands/windowsstart.h"
#else
#include "commands/commandplan.h"
#include "commands/detachedstart.h"
#endif

#ifdef Q_OS_WIN
// The command line runs exactly as written, found by the system as it would find it, and the
// window mode becomes the shown state of the program's first window.
StartResult QtServices::StartCommand(
    const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd)
{
    return startOnWindows(commandLine, windowMode == WindowMode::Hidden, std::move(onEnd));
}
#else
// Linux and the like have no drive letters, notepad.exe or DOS programs: the command line is
// carried out through the Wine prefix and the desktop's own viewer. There is no shown state to
// pass: the programs choose their own window, and a hidden one (the copier) opens none.
StartResult QtServices::StartCommand(
    const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd)
{
    Q_UNUSED(windowMode);
    const CommandLinePlan plan = nativeCommandFor(commandLine, CommandLineEnvironment::current());
    if (const auto *command = std::get_if<NativeCommand>(&plan))
        return startDetached(*command, std::move(onEnd));
    return std::get<StartFailure>(plan);
}
#endif
