// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "beepqueue.h"

#include <QEventLoop>

#include <utility>

BeepQueue::BeepQueue(
    Player &player, std::function<void()> fallbackBell, Timing timing, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_fallbackBell(std::move(fallbackBell))
    , m_timing(timing)
{
    m_slot.setSingleShot(true);
    m_slot.setTimerType(Qt::PreciseTimer);
    connect(&m_slot, &QTimer::timeout, this, &BeepQueue::startNext);
    m_answerDeadline.setSingleShot(true);
    connect(&m_answerDeadline, &QTimer::timeout, this, &BeepQueue::ringFallback);
    m_clock.start();
}

void BeepQueue::beep()
{
    if (m_waiting >= MaxWaiting)
        return;
    ++m_waiting;
    if (!m_slot.isActive())
        startNext();
}

bool BeepQueue::isIdle() const
{
    return !m_slot.isActive() && m_waiting == 0;
}

void BeepQueue::waitUntilIdle()
{
    if (isIdle())
        return;
    QEventLoop loop;
    connect(this, &BeepQueue::idle, &loop, &QEventLoop::quit);
    QTimer::singleShot(
        (MaxWaiting + 2) * m_timing.slot, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Input is taken as at any other time: held back, it would reach windows that the box
    // after the beeps blocks, and a close or a key typed meanwhile would be lost.
    loop.exec();
}

void BeepQueue::answer(quint64 beep, Outcome outcome)
{
    QMetaObject::invokeMethod(
        this, [this, beep, outcome] { answered(beep, outcome); }, Qt::QueuedConnection);
}

void BeepQueue::startNext()
{
    m_answerDeadline.stop();
    if (m_waiting == 0) {
        m_current = 0;
        emit idle();
        return;
    }
    --m_waiting;
    m_current = ++m_lastBeep;
    m_fallbackRung = false;
    m_slotStartedAt = m_clock.nsecsElapsed();
    m_slot.start(m_timing.slot);
    m_answerDeadline.start(m_timing.answerWithin);
    m_player.play(m_current);
}

void BeepQueue::answered(quint64 beep, Outcome outcome)
{
    if (beep != m_current)
        return;
    m_answerDeadline.stop();
    // A sound can fail after it started (a file the back-end could not read): the bell still
    // rings inside the slot.
    if (outcome == Outcome::Failed)
        ringFallback();
}

void BeepQueue::ringFallback()
{
    if (m_current == 0 || m_fallbackRung)
        return;
    m_fallbackRung = true;
    m_fallbackBell();
}
