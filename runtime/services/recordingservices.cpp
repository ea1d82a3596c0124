// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "recordingservices.h"

#include <utility>

MessageAnswer RecordingServices::ShowMessage(
    const QString &prompt, MessageStyle style, const QString &title)
{
    // Logged before the hook runs, so calls made from inside it follow this line.
    m_calls << QStringLiteral("message: %1 | %2 | %3")
                   .arg(prompt)
                   .arg(static_cast<int>(style))
                   .arg(title);
    runWhileModal();
    // Queued answers are used in order; with none left, a Yes/No box answers Yes and any other box
    // Ok.
    if (!m_answers.empty()) {
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return style == MessageStyle::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

QString RecordingServices::AskText(
    const QString &prompt, const QString &title, const QString &initialText)
{
    m_calls << QStringLiteral("ask: %1 | %2 | %3").arg(prompt, title, initialText);
    runWhileModal();
    // An empty reply queue and a queued empty optional both read as Cancel: the empty text.
    if (m_replies.empty())
        return QString();
    const std::optional<QString> reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply.value_or(QString());
}

StartResult RecordingServices::StartCommand(
    const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd)
{
    m_calls << QStringLiteral("start: %1 | %2").arg(commandLine).arg(static_cast<int>(windowMode));
    StartResult result;
    if (!m_startResults.empty()) {
        result = std::move(m_startResults.front());
        m_startResults.pop_front();
    }
    // Only a command whose result converts to false and that was given a handler is kept, in
    // order, for endStartedCommand.
    if (!result && onEnd)
        m_running.push_back(std::move(onEnd));
    return result;
}

// Ends the oldest kept command by calling its handler with end; false when none is waiting.
bool RecordingServices::endStartedCommand(const CommandEnd &end)
{
    if (m_running.empty())
        return false;
    const CommandEndHandler onEnd = std::move(m_running.front());
    m_running.pop_front();
    onEnd(end);
    return true;
}

void RecordingServices::EndProgram()
{
    m_calls << QStringLiteral("end");
    m_programEnded = true;
}

void RecordingServices::SoundBeep()
{
    m_calls << QStringLiteral("beep");
}

void RecordingServices::WaitForBeeps()
{
    // Runs the beeping hook once, in place of waiting for any sound.
    runOnce(m_whileBeeping);
}

void RecordingServices::runWhileModal()
{
    runOnce(m_whileModal);
}

void RecordingServices::runOnce(std::function<void()> &hook)
{
    // Taken out while it runs, so that a box opened from inside it does not recurse forever.
    if (auto running = std::exchange(hook, nullptr)) {
        running();
        // Put back only if the running code set no new hook, so the same hook runs again at the
        // next call.
        if (!hook)
            hook = std::move(running);
    }
}
