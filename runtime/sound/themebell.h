// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "sound/beepqueue.h"

#include <QByteArray>

#include <functional>

// The desktop sound theme's "bell", played through libcanberra (canberraapi.h) on a thread of
// its own: loading the library, opening the sound system and playing happen there, as any of
// them can take long (a sound server that accepts and never answers holds the opening for half
// a minute). Only the newest beep asked for is played; one that has waited longer than its
// answer could is dropped, since its slot has rung the fallback bell already. Each sound plays
// out, unless the theme's is longer than its slot (BeepTiming::cutAfter).
//
// Never destroyed: its thread may be inside libcanberra while the program ends. Its answers
// stop when the application object goes.
class ThemeBell : public BeepQueue::Player
{
public:
    using Answer = BeepQueue::Answer;

    ThemeBell(QByteArray applicationName, BeepQueue::Timing timing, Answer answer);
    ThemeBell(const ThemeBell &) = delete;
    ThemeBell &operator=(const ThemeBell &) = delete;

    void play(quint64 beep) override;

private:
    ~ThemeBell() override = default;

    struct Worker;
    Worker *m_worker;
};
