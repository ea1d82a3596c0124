// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "sound/systembeep.h"

#include <windows.h>

#include <utility>

namespace {

// The default system sound, as the desktop's own programs beep; MessageBeep returns at once.
class SystemSound : public BeepQueue::Player
{
public:
    explicit SystemSound(BeepQueue::Answer answer)
        : m_answer(std::move(answer))
    {
    }

    void play(quint64 beep) override
    {
        m_answer(
            beep, MessageBeep(MB_OK) ? BeepQueue::Outcome::Sounding : BeepQueue::Outcome::Failed);
    }

private:
    BeepQueue::Answer m_answer;
};

} // namespace

BeepQueue::Player &systemBeepPlayer(const BeepQueue::Timing &, BeepQueue::Answer answer)
{
    return *new SystemSound(std::move(answer));
}
