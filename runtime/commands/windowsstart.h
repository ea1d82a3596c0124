// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "commands/commandfailures.h"

#include <QString>

#include <functional>
#include <optional>

// Starting a command line on Windows, exactly as written: the system finds the program as it
// would for any other caller, and the files the command line names must be there first
// (firstMissingFile). Returns at once: std::nullopt once the program runs, or why it could not
// be started.
//
// hidden starts it with no window at all (the copier); otherwise its first window is shown
// maximised and in front (the viewer). With onEnd, the program is watched: its error output is
// read on a thread of its own, and when it ends onEnd runs from the event loop with its exit
// code and the last line of that output. Nothing waits on the calling thread.
std::optional<StartFailure> startOnWindows(
    const QString &commandLine, bool hidden, CommandEndHandler onEnd = nullptr);
