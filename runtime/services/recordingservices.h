// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "services/services.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

// Services that record every call as a line of text and answer from a script. The key drivers
// print the lines; tests compare them. No call ever opens a window.
//
// Lines: "message: PROMPT | STYLE | TITLE", "ask: PROMPT | TITLE | INITIAL", "beep",
// "start: COMMAND LINE | MODE", "end".
class RecordingServices : public Services
{
public:
    MessageAnswer ShowMessage(
        const QString &prompt, MessageStyle style, const QString &title = QString()) override;
    QString AskText(
        const QString &prompt, const QString &title, const QString &initialText) override;
    StartResult StartCommand(const QString &commandLine, WindowMode windowMode,
        CommandEndHandler onEnd = nullptr) override;
    void EndProgram() override;
    void SoundBeep() override;
    // Records nothing: the wait is no call a transcript shows.
    void WaitForBeeps() override;
    DateTimeValue CurrentTime() override { return m_currentTime; }

    // Answers for message boxes, taken oldest first. With none queued a box answers Yes where it
    // offers Yes and No, otherwise OK.
    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    // Replies for AskText, oldest first; std::nullopt is Cancel. With none queued: Cancel.
    void queueText(std::optional<QString> reply) { m_replies.push_back(std::move(reply)); }
    void setCurrentTime(DateTimeValue time) { m_currentTime = time; }
    // Results for StartCommand, oldest first; with none queued the command line starts.
    void queueStartResult(StartResult result) { m_startResults.push_back(std::move(result)); }
    // Ends the oldest started command that is watched and still running, as the platform tells
    // it from the event loop. False when there is none.
    bool endStartedCommand(const CommandEnd &end);
    // Runs while a modal box is "open", to act as the event loop would inside it.
    void setWhileModal(std::function<void()> whileModal) { m_whileModal = std::move(whileModal); }
    // Runs while WaitForBeeps waits, to act as the event loop would then.
    void setWhileBeeping(std::function<void()> whileBeeping)
    {
        m_whileBeeping = std::move(whileBeeping);
    }

    const QStringList &calls() const { return m_calls; }
    QStringList takeCalls() { return std::exchange(m_calls, {}); }
    bool programEnded() const { return m_programEnded; }

private:
    void runWhileModal();
    static void runOnce(std::function<void()> &hook);

    QStringList m_calls;
    std::deque<MessageAnswer> m_answers;
    std::deque<std::optional<QString>> m_replies;
    std::deque<StartResult> m_startResults;
    std::deque<CommandEndHandler> m_running;
    DateTimeValue m_currentTime;
    std::function<void()> m_whileModal;
    std::function<void()> m_whileBeeping;
    bool m_programEnded = false;
};
