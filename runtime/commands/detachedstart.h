// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "commands/commandplan.h"
#include "commands/commandfailures.h"

#include <functional>
#include <optional>

// Starts the command and returns at once, without waiting for it and without leaving it our
// child: std::nullopt once it runs, or why it could not be started (the system refused it).
// Program and arguments reach it as the file system's bytes.
//
// With onEnd, the program is watched: its error output still goes to ours, and when it ends,
// however it ends, onEnd runs from the event loop with its status and the last line of its
// error output. Watching needs a QCoreApplication; nothing is ever waited for on this thread.
std::optional<StartFailure> startDetached(
    const NativeCommand &command, CommandEndHandler onEnd = nullptr);
