// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmscript.h"

#include <QRegularExpression>

namespace {

// Accepts H:MM:SS or HH:MM:SS as a time of day: "7:05:09" gives 7, 5 and 9, while "7:5:09" fails
// the pattern and "24:00:00" fails the range test.
std::optional<DateTimeValue> clockTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt();
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTimeValue::fromTimeOfDay(hour, minute, second);
}

} // namespace

// Opens as the window does when first shown normal, which sets the caption to "Horiva". takeCalls
// then drops what opening recorded, so the first command's output holds only its own calls.
AlarmScript::AlarmScript()
    : m_logic(m_services, *this)
{
    m_logic.Load();
    m_logic.HandleResize();
    m_services.takeCalls();
}

bool AlarmScript::run(const QString &line, QStringList &output, QString &error)
{
    // Splits at the first space only: "answer 7:00:00 pm" gives the argument "7:00:00 pm", and a
    // line with no space gives an empty argument.
    const qsizetype space = line.indexOf(u' ');
    const QString command = space < 0 ? line : line.left(space);
    const QString argument = space < 0 ? QString() : line.mid(space + 1);

    if (command == u"now") {
        const std::optional<DateTimeValue> time = clockTime(argument);
        if (!time) {
            error = QStringLiteral("expected \"now H:MM:SS\" with a time of day");
            return false;
        }
        m_services.setCurrentTime(*time);
    } else if (command == u"answer") {
        m_services.queueText(argument);
    } else if (command != u"cancel" && command != u"click" && command != u"tick"
        && command != u"minimize" && command != u"restore") {
        error = QStringLiteral("unknown command \"%1\"").arg(command);
        return false;
    } else if (!argument.trimmed().isEmpty()) {
        error = QStringLiteral("\"%1\" takes nothing after it").arg(command);
        return false;
    } else if (command == u"cancel") {
        m_services.queueText(std::nullopt);
    } else if (command == u"click") {
        m_logic.AlarmPrompt();
    } else if (command == u"tick") {
        m_logic.Tick();
    } else {
        m_minimized = command == u"minimize";
        m_logic.HandleResize();
    }

    // Each step is taken off the front before it runs, so steps it queues also run, in order,
    // before the output is gathered.
    while (!m_queued.empty()) {
        const std::function<void()> step = std::move(m_queued.front());
        m_queued.erase(m_queued.begin());
        step();
    }
    output << m_services.takeCalls();
    output << QStringLiteral("state: %1 | %2").arg(m_caption, m_label);
    return true;
}
