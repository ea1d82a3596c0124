// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "commands/commandfailures.h"

#include <QString>

#include <optional>

// Starts a Windows command line ("notepad.exe c:\install\EULA.TXT") the way this platform
// carries it out and returns at once: std::nullopt once it runs, or why it could not be started.
// On Windows it runs exactly as written (windowsstart.cpp); elsewhere through the Wine prefix and
// the desktop's own viewer (commandplan.h), started by detachedstart.cpp. CMake builds the one
// of the two that the platform needs.
//
// hidden starts it with no window at all (the copier); otherwise its first window is shown
// maximised and in front (the viewer), where the platform lets the caller choose. With onEnd,
// what it started is watched, and when that ends onEnd runs from the event loop with its status
// and the last line of its error output. Nothing waits on the calling thread.
std::optional<StartFailure> startCommandLine(
    const QString &commandLine, bool hidden, CommandEndHandler onEnd = nullptr);

// The system's own words, in the user's language, for the error code of a start the system
// refused (NotExecutable::systemError): errno, or Windows' own code.
QString systemErrorText(int code);
