// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <variant>

// Why a command line could not be started, and how what it started ended, with the warnings
// that tell the user. These cross Services (services.h), so the programs' logic decides what
// to show and tests see it.

// A file the command line names is not there: the program, the licence handed to the viewer,
// or a drive-path argument. A licence that is there but is no regular file (a folder, a pipe)
// is reported the same way: a viewer would show nothing, or wait forever.
struct MissingFile
{
    QString written; // as written on the command line
    QByteArray nativePath; // where it was looked for
    bool notAFile = false; // something is there, but not a file

    bool operator==(const MissingFile &other) const
    {
        return written == other.written && nativePath == other.nativePath
            && notAFile == other.notAFile;
    }
};

// A program named by a bare name that no folder of the search path holds.
struct NotOnPath
{
    QString name; // empty when the command line names no program at all

    bool operator==(const NotOnPath &other) const { return name == other.name; }
};

// The program's file is there but cannot be run.
struct NotExecutable
{
    enum class Reason {
        NoRunBit, // a native program or script without the run bit
        NotAProgram, // a folder, a pipe, or a file the system does not take as a program
        NoWine, // a Windows or DOS program, and wine is not installed
        SystemError, // the system refused to start it for another reason (systemError)
    };
    Reason reason = Reason::NotAProgram;
    QByteArray path; // the program's file
    int systemError = 0; // errno, for SystemError

    bool operator==(const NotExecutable &other) const
    {
        return reason == other.reason && path == other.path && systemError == other.systemError;
    }
};

// The text viewer: no notepad.exe on the search path, and neither the desktop's viewer
// (xdg-open) nor wine's notepad to stand in for it.
struct NoViewer
{
    bool operator==(const NoViewer &) const { return true; }
};

using StartFailure = std::variant<MissingFile, NotOnPath, NotExecutable, NoViewer>;

// How the program a command line started ended: its exit status, or the signal that ended it.
struct CommandEnd
{
    int exitStatus = 0; // when signal is 0
    int signal = 0; // the signal that ended it; 0 when it exited
    QString lastErrorLine; // the last line it wrote to its standard error; empty if none

    bool failed() const { return signal != 0 || exitStatus != 0; }
};

// Told how the program a command line started ended, from the event loop, whether it failed or
// not.
using CommandEndHandler = std::function<void(const CommandEnd &)>;

// The warning for a command line that could not be started, saying why.
QString cannotStartMessage(const QString &commandLine, const StartFailure &failure);

// The warning for a command line whose program ended with a failure: the command line, its status,
// and the last line of its error output where it wrote one.
QString commandFailedMessage(const QString &commandLine, const CommandEnd &end);
