#pragma once

#include "datetimevalue.h"

#include <QString>

// Message box styles and answers, with the values the programs were written against.
namespace MessageStyle {
constexpr int Ok = 0;
constexpr int YesNo = 4;
constexpr int Warning = 48; // OK button with a warning icon
} // namespace MessageStyle

namespace MessageAnswer {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MessageAnswer

namespace WindowMode {
constexpr int Hidden = 0;
constexpr int Maximized = 3; // maximised and focused
} // namespace WindowMode

// The desktop services the programs' logic uses. Logic takes a Services & so that tests and
// drivers can stand in for the desktop; main() is the only place that creates QtServices.
class Services
{
public:
    virtual ~Services() = default;

    // A modal message box. An empty title means none: the box bears the program's title.
    // Returns the button pressed (MessageAnswer).
    virtual int ShowMessage(const QString &prompt, int style, const QString &title = QString()) = 0;

    // A modal box with a one-line field; the field's text on OK, the empty text on Cancel.
    virtual QString AskText(const QString &prompt, const QString &title, const QString &initialText)
        = 0;

    // Starts a command line and returns at once; nothing waits for the program.
    virtual void StartProgram(const QString &commandLine, int windowMode) = 0;

    // Ends the program at once. The caller must return straight after: nothing after it acts.
    virtual void EndProgram() = 0;

    // One default system beep.
    virtual void SoundBeep() = 0;

    // The local time of day in whole seconds, without a date.
    virtual DateTimeValue CurrentTime() = 0;
};
