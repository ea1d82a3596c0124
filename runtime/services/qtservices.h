// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "time/localclock.h"
#include "services/services.h"

// The desktop's own services: Qt's message and input boxes, processes, the clock and the bell.
// main() creates the one instance of a program; everything else sees it as Services.
class QtServices : public Services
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
    void WaitForBeeps() override;
    DateTimeValue CurrentTime() override { return m_clock.now(); }

private:
    LocalClock m_clock;
    bool m_ended = false;
};
