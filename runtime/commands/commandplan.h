// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "commands/drivepaths.h"
#include "commands/commandfailures.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// Choosing how a Windows command line ("notepad.exe c:\install\EULA.TXT") is carried out where
// there are no drive letters, no notepad.exe and no DOS programs: the way Linux users already
// run Windows programs. Drive paths name files in the Wine prefix (drivepaths.h), Windows
// programs run through wine, and the text viewer is the desktop's own.

struct NativeCommand
{
    QByteArray program; // an absolute path
    QList<QByteArray> arguments;

    bool operator==(const NativeCommand &other) const
    {
        return program == other.program && arguments == other.arguments;
    }
};

// The command that carries a command line out, or why it cannot be started.
using CommandLinePlan = std::variant<NativeCommand, StartFailure>;

// How a Windows command line is carried out.
// - A drive path or a path with a slash names the program's file; a bare name is looked up in
//   the search path. A bare notepad.exe (or notepad) missing there opens its file with xdg-open,
//   or else with wine's own notepad.
// - A native executable (run bit, and an ELF image or a #! script) starts directly, and its
//   drive-path arguments become the files they name. An ELF image or script without the run
//   bit is not started. Any other program runs through wine, with its arguments as written:
//   wine reads drive paths itself, in the same prefix.
// - The files: the viewer's whole argument text (notepad takes it as one file name, spaces and
//   all) must be a regular file, and every drive-path argument of any other program must
//   exist, as must a program named by a drive path.
// - Every path handed over is absolute, so none can be taken for an option.
CommandLinePlan nativeCommandFor(
    const QString &commandLine, const CommandLineEnvironment &environment);

// The first file a command line (split into words) names that must be there before anything is
// started, if any: a program given by its drive path; the viewer's whole argument text, which
// must be a regular file (a viewer shows nothing for a folder, and waits forever on a pipe);
// every drive-path argument of any other program. pathOf gives where a path as written is
// looked for: the Wine prefix here, the path itself on Windows.
std::optional<MissingFile> firstMissingFile(
    const QStringList &words, const std::function<QByteArray(const QString &)> &pathOf);
