// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmlogic.h"

#include "texts/timetexts.h"

AlarmSetting AlarmSetting::fromText(const QString &text)
{
    AlarmSetting setting;
    setting.m_text = text;
    return setting;
}

AlarmSetting AlarmSetting::fromTime(DateTimeValue time)
{
    AlarmSetting setting;
    setting.m_time = time;
    return setting;
}

QString AlarmSetting::text() const
{
    return m_time ? TimeToText(*m_time) : m_text;
}

AlarmLogic::AlarmLogic(Services &services, AlarmDisplay &display)
    : m_services(services)
    , m_display(display)
{
}

void AlarmLogic::Load()
{
    m_alarmTime = AlarmSetting::fromText(QString());
}

void AlarmLogic::AlarmPrompt()
{
    // The entry is stored before it is judged: Cancel (the empty text) turns the alarm off, and
    // an entry that does not read stays to be offered back next time.
    const QString entry
        = m_services.AskText(QStringLiteral("Por favor, escriba la hora de alarma."),
            QStringLiteral("Alarma de Horiva"), m_alarmTime.text());
    m_alarmTime = AlarmSetting::fromText(entry);
    if (entry.isEmpty())
        return;
    if (const std::optional<DateTimeValue> time = TextToTime(entry))
        m_alarmTime = AlarmSetting::fromTime(*time);
    else
        m_services.ShowMessage(QStringLiteral("La hora no es válida."), MessageStyle::Ok);
}

void AlarmLogic::HandleResize()
{
    if (m_display.isMinimized()) {
        ShowTimeInCaption();
        return;
    }
    m_display.setCaption(QStringLiteral("Horiva"));
    // Restored, the label still shows the time it had when the window was minimised: it is
    // brought up to date at once rather than at the next tick. Before the first tick it stays
    // empty, and the first tick fills it.
    if (!m_display.timeLabelText().isEmpty())
        Tick();
}

void AlarmLogic::ShowTimeInCaption()
{
    showTimeInCaption(m_services.CurrentTime());
}

void AlarmLogic::showTimeInCaption(DateTimeValue now)
{
    m_display.setCaption(TimeToShortText(now));
}

bool AlarmLogic::isReached(DateTimeValue now) const
{
    return m_alarmTime.holdsTime() && now >= m_alarmTime.time();
}

bool AlarmLogic::isLater(DateTimeValue now) const
{
    return !m_alarmTime.holdsTime() || now < m_alarmTime.time();
}

void AlarmLogic::Tick()
{
    // The clock is read once per tick: a tick takes microseconds, so a second reading could
    // differ only when a second ends inside the tick, which is the same as the tick having come a
    // moment earlier.
    const DateTimeValue now = m_services.CurrentTime();

    // Nothing to do until the shown second changes; this also keeps the label from repainting.
    // One tick in two finds its second shown, and costs no more than comparing two times.
    const std::optional<QString> text = textToShow(now);
    if (!text)
        return;

    // A tick that comes while the alarm is being raised only keeps the time shown: the alarm is
    // tested and re-armed again once its box has been closed and the alarm counts as sounded.
    if (!m_raising) {
        if (isReached(now) && !m_alarmSounded) {
            m_raising = true;
            m_display.queueStep([this] { raiseAlarm(); });
        } else if (isLater(now)) {
            m_alarmSounded = false;
        }
    }
    showTime(now, *text);
}

// TimeToText(now) where the label does not show it; nothing where this second is shown already.
std::optional<QString> AlarmLogic::textToShow(DateTimeValue now)
{
    if (!m_compared || m_compared->time != now) {
        QString text = TimeToText(now);
        // The label is read back, not remembered: minimised, it keeps the second it showed last,
        // and a tick in the one second of the day whose text that is finds it shown.
        const bool shown = text == m_display.timeLabelText();
        m_compared = ComparedSecond { now, shown ? std::nullopt : std::make_optional(text) };
    }
    return m_compared->textToShow;
}

// Minimised, the caption follows the minute; otherwise the label takes text, TimeToText(now).
void AlarmLogic::showTime(DateTimeValue now, const QString &text)
{
    if (m_display.isMinimized()) {
        // Only the minute is compared, so a clock moved by whole hours keeps the old hour in the
        // caption until the minute changes. A caption that does not read back is rewritten.
        const QString caption = m_display.caption();
        if (caption != m_captionRead) {
            const std::optional<DateTimeValue> shown = TextToTime(caption);
            m_captionMinute = shown ? MinuteOf(*shown) : -1;
            m_captionRead = caption;
        }
        if (m_captionMinute != MinuteOf(now))
            showTimeInCaption(now);
        return;
    }
    m_display.setTimeLabelText(text);
    m_compared = ComparedSecond { now, std::nullopt };
}

void AlarmLogic::raiseAlarm()
{
    m_display.drawAttention();
    for (int i = 0; i < 3; ++i)
        m_services.SoundBeep();
    // Three beeps in a row and then the box; the clock goes on while they sound.
    m_services.WaitForBeeps();
    // The time of raising, not the alarm's own value.
    m_services.ShowMessage(QStringLiteral("Alarma establecida a las ")
            + TimeToText(m_services.CurrentTime()) + QStringLiteral("."),
        MessageStyle::Ok, QStringLiteral("Alarma"));
    m_display.endAttention();
    m_raising = false;
    m_alarmSounded = true;
    // The message box may have stood open for minutes.
    const DateTimeValue now = m_services.CurrentTime();
    showTime(now, TimeToText(now));
}
