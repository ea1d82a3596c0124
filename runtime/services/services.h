// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "time/datetimevalue.h"
#include "commands/commandfailures.h"

#include <QString>

#include <optional>

// Message box styles and answers, with the values the programs were written against (the
// recorded calls print these numbers).
enum class MessageStyle : int {
    Ok = 0,
    YesNo = 4,
    Warning = 48, // OK button with a warning icon
};

enum class MessageAnswer : int {
    Ok = 1,
    Yes = 6,
    No = 7,
};

enum class WindowMode : int {
    Hidden = 0,
    Maximized = 3, // maximised and focused
};

// What StartCommand did: std::nullopt when the command line started, else why it could not.
using StartResult = std::optional<StartFailure>;

// The desktop services the programs' logic uses. Logic takes a Services & so that tests and
// drivers can stand in for the desktop; main() is the only place that creates QtServices.
class Services
{
public:
    virtual ~Services() = default;

    // A modal message box. An empty title means none: the box bears the program's title.
    // Returns the button pressed (MessageAnswer).
    virtual MessageAnswer ShowMessage(
        const QString &prompt, MessageStyle style, const QString &title = QString())
        = 0;

    // A modal box with a one-line field; the field's text on OK, the empty text on Cancel.
    virtual QString AskText(const QString &prompt, const QString &title, const QString &initialText)
        = 0;

    // Starts another program by its command line (the wizard's viewer and copier) and returns at
    // once; nothing waits for it. Shows nothing: the result says why it could not be started,
    // for the caller to tell the user. With onEnd, what it started is watched and onEnd runs,
    // from the event loop, when it ends.
    virtual StartResult StartCommand(
        const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd = nullptr)
        = 0;

    // Ends the program at once. The caller must return straight after: nothing after it acts,
    // and a box asked for later (by a handler it interrupted) does not open.
    virtual void EndProgram() = 0;

    // One default system beep. Returns at once: the beep sounds on its own, after those before
    // it, with a short gap between them.
    virtual void SoundBeep() = 0;

    // Waits for the beeps asked for to have sounded, the way a modal box waits: the event loop
    // runs (windows repaint, timers fire) and input is handled as at any other time, so the
    // program may have been ended (EndProgram) when it returns. Bounded, whatever the sound
    // system does.
    virtual void WaitForBeeps() = 0;

    // The local time of day in whole seconds, without a date.
    virtual DateTimeValue CurrentTime() = 0;
};
