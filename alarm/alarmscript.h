// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "alarmlogic.h"
#include "services/recordingservices.h"

#include <QStringList>

#include <functional>
#include <vector>

// Replays what the user and the clock do to the alarm clock, one command at a time, against a
// window made of plain fields and recording services. The driver and the tests speak it:
//
//   now H:MM:SS    sets the clock's time of day; it stands still until the next "now"
//   answer TEXT    queues a reply for the next prompt (the text after the first space, as is)
//   cancel         queues a Cancel; a prompt with nothing queued is a Cancel too
//   click          a click on the window's background
//   tick           a tick of the timer
//   minimize, restore   the window's state changes
//
// Each command gives the services it called ("ask: ...", "message: ...", "beep") and then
// "state: CAPTION | LABEL".
class AlarmScript : private AlarmDisplay
{
public:
    // Opens the window: Load and the resize handling of the first show, window normal.
    AlarmScript();

    // Runs one command. On a malformed command returns false and says why in error.
    bool run(const QString &command, QStringList &output, QString &error);

    RecordingServices &services() { return m_services; }
    AlarmLogic &logic() { return m_logic; }
    QString caption() const override { return m_caption; }
    QString timeLabelText() const override { return m_label; }

private:
    bool isMinimized() const override { return m_minimized; }
    void setCaption(const QString &caption) override { m_caption = caption; }
    void setTimeLabelText(const QString &text) override { m_label = text; }
    // Not in the transcript: they change neither the caption nor the label.
    void drawAttention() override { }
    void endAttention() override { }
    // Run once the command is done, as the event loop runs it once the event is handled.
    void queueStep(std::function<void()> step) override { m_queued.push_back(std::move(step)); }

    RecordingServices m_services;
    AlarmLogic m_logic;
    bool m_minimized = false;
    QString m_caption = QStringLiteral("Reloj con alarma");
    QString m_label;
    std::vector<std::function<void()>> m_queued;
};
