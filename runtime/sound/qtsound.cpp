// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "sound/beepqueue.h"
#include "services/qtservices.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "sound/themebell.h"
#endif

namespace {

#ifdef Q_OS_WIN
// The default system sound, as the desktop's own programs beep; MessageBeep returns at once.
class SystemSound : public BeepQueue::Player
{
public:
    explicit SystemSound(BeepQueue *const &queue)
        : m_queue(queue)
    {
    }

    void play(quint64 beep) override
    {
        m_queue->answer(
            beep, MessageBeep(MB_OK) ? BeepQueue::Outcome::Sounding : BeepQueue::Outcome::Failed);
    }

private:
    BeepQueue *const &m_queue;
};
#endif

// Made at the first beep, on the GUI thread, and never destroyed: the player may answer while
// the program ends. A beep that cannot be sounded rings the windowing system's bell.
BeepQueue &beeps()
{
    static BeepQueue *queue = nullptr;
    if (!queue) {
        const BeepQueue::Timing timing;
#ifdef Q_OS_WIN
        auto *player = new SystemSound(queue);
#else
        auto *player = new ThemeBell(QCoreApplication::applicationName().toUtf8(), timing,
            [](quint64 beep, BeepQueue::Outcome outcome) { queue->answer(beep, outcome); });
#endif
        queue = new BeepQueue(
            *player, [] { QApplication::beep(); }, timing);
    }
    return *queue;
}

} // namespace

void QtServices::SoundBeep()
{
    beeps().beep();
}

void QtServices::WaitForBeeps()
{
    beeps().waitUntilIdle();
}
