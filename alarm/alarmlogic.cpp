#include "alarmlogic.h"

#include "timetexts.h"

AlarmSlot AlarmSlot::fromText(const QString &text)
{
    AlarmSlot slot;
    slot.m_text = text;
    return slot;
}

AlarmSlot AlarmSlot::fromTime(DateTimeValue time)
{
    AlarmSlot slot;
    slot.m_time = time;
    return slot;
}

QString AlarmSlot::text() const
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
    m_alarmTime = AlarmSlot::fromText(QString());
}

void AlarmLogic::AlarmPrompt()
{
    // The entry is stored before it is judged: Cancel (the empty text) turns the alarm off, and
    // an entry that does not read stays to be offered back next time.
    const QString entry
        = m_services.AskText(QStringLiteral("Por favor, escriba la hora de alarma."),
            QStringLiteral("Alarma de Horiva"), m_alarmTime.text());
    m_alarmTime = AlarmSlot::fromText(entry);
    if (entry.isEmpty())
        return;
    if (const std::optional<DateTimeValue> time = TextToTime(entry))
        m_alarmTime = AlarmSlot::fromTime(*time);
    else
        m_services.ShowMessage(QStringLiteral("La hora no es válida."), MessageStyle::Ok);
}

void AlarmLogic::HandleResize()
{
    if (m_display.isMinimized())
        ShowTimeInCaption();
    else
        m_display.setCaption(QStringLiteral("Horiva"));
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
    // moment earlier. Each reading costs a look at the time zone file, twice a second all day.
    DateTimeValue now = m_services.CurrentTime();

    // Nothing to do until the shown second changes; this also keeps the label from repainting.
    if (TimeToText(now) == m_display.timeLabelText())
        return;

    // A tick inside the alarm's own message box only keeps the time shown: the alarm is tested
    // and re-armed again once the box has been closed and the alarm counts as sounded.
    if (!m_raising) {
        if (isReached(now) && !m_alarmSounded) {
            raiseAlarm();
            // The message box may have stood open for minutes.
            now = m_services.CurrentTime();
        } else if (isLater(now)) {
            m_alarmSounded = false;
        }
    }

    if (m_display.isMinimized()) {
        // Only the minute is compared, so a clock moved by whole hours keeps the old hour in the
        // caption until the minute changes. A caption that does not read back is rewritten.
        const std::optional<DateTimeValue> shown = TextToTime(m_display.caption());
        if (!shown || MinuteOf(*shown) != MinuteOf(now))
            showTimeInCaption(now);
    } else {
        m_display.setTimeLabelText(TimeToText(now));
    }
}

void AlarmLogic::raiseAlarm()
{
    m_raising = true;
    m_display.drawAttention();
    for (int i = 0; i < 3; ++i)
        m_services.SoundBeep();
    // The time of raising, not the alarm's own value.
    m_services.ShowMessage(QStringLiteral("Alarma establecida a las ")
            + TimeToText(m_services.CurrentTime()) + QStringLiteral("."),
        MessageStyle::Ok, QStringLiteral("Alarma"));
    m_raising = false;
    m_alarmSounded = true;
}
