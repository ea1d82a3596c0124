// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "time/datetimevalue.h"
#include "services/services.h"

#include <QString>

#include <functional>
#include <optional>

// What the alarm logic reads and writes of its window: the caption, the window state and the
// time label's text. The window gives its own; the driver and the tests give plain fields.
class AlarmDisplay
{
public:
    virtual ~AlarmDisplay() = default;
    virtual bool isMinimized() const = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual QString timeLabelText() const = 0;
    virtual void setTimeLabelText(const QString &text) = 0;
    // The alarm is being raised: the desktop is asked to draw the user to the window, which may
    // be minimised or behind others. Asked before the beeps, so that both come together.
    virtual void drawAttention() = 0;
    // The alarm's box has been closed: the window asks for attention no longer.
    virtual void endAttention() = 0;
    // Runs step once the event being handled is done, from the event loop. Raising the alarm
    // opens its box; done inside a tick it would hold back the timer's next ticks.
    virtual void queueStep(std::function<void()> step) = 0;
};

// The alarm as set: the empty text (off), an entry that did not read as a time, or a time.
class AlarmSetting
{
public:
    AlarmSetting() = default;
    static AlarmSetting fromText(const QString &text);
    static AlarmSetting fromTime(DateTimeValue time);

    bool holdsTime() const { return m_time.has_value(); }
    DateTimeValue time() const { return m_time.value_or(DateTimeValue()); }
    // The text itself, or TimeToText of the time in the current locale.
    QString text() const;

private:
    QString m_text;
    std::optional<DateTimeValue> m_time;
};

// The alarm clock's logic, with no widgets. The time comes from Services::CurrentTime, read once
// per tick (again after the alarm's message box) and at every other use, and every text follows
// the default locale, which stays the same while the program runs.
//
// A tick that finds the alarm due queues the raising (three beeps, then the message box) and
// returns. The window's ticks go on while the beeps sound and while the box is open: they keep
// the label and the caption up to date, and the alarm is neither tested nor re-armed until the
// box is closed.
//
// An alarm holding a time of day is reached from that second until midnight, and raised once per
// arming: after raising, only a tick that finds the alarm later than the clock (for a time of day,
// the first tick after midnight) arms it again. An alarm at 0:00:00 is never later, so it is
// raised once until it is changed. A date after day zero is never reached; one before it is
// reached at once and never later.
class AlarmLogic
{
public:
    AlarmLogic(Services &services, AlarmDisplay &display);

    // The window opening.
    void Load();
    // A click on the window's background: asks for the alarm time.
    void AlarmPrompt();
    // The window first shown, resized, minimised or restored. Shown normal, a label that shows
    // a time is brought up to date at once, as a tick would.
    void HandleResize();
    // A tick of the window's timer.
    void Tick();
    void ShowTimeInCaption();

    const AlarmSetting &AlarmTime() const { return m_alarmTime; }
    bool AlarmSounded() const { return m_alarmSounded; }

private:
    void showTimeInCaption(DateTimeValue now);
    bool isReached(DateTimeValue now) const;
    bool isLater(DateTimeValue now) const;
    std::optional<QString> textToShow(DateTimeValue now);
    void showTime(DateTimeValue now, const QString &text);
    void raiseAlarm();

    Services &m_services;
    AlarmDisplay &m_display;
    AlarmSetting m_alarmTime;
    bool m_alarmSounded = false;
    // True from the tick that finds the alarm due until its message box is closed; the ticks
    // that come meanwhile leave the alarm alone.
    bool m_raising = false;

    // The second last compared with the label, and its text where the label did not show it, so
    // that the ticks inside one second neither format a text nor read the label again. The
    // caption read back as m_captionMinute (-1 when it did not read as a time) was m_captionRead.
    struct ComparedSecond
    {
        DateTimeValue time;
        std::optional<QString> textToShow;
    };
    std::optional<ComparedSecond> m_compared;
    QString m_captionRead;
    int m_captionMinute = -1;
};
