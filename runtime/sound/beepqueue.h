// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// How beeps are paced, in milliseconds.
struct BeepTiming
{
    int slot = 400; // from one beep's start to the next's: three in a row take 1.2 s
    int answerWithin = 250; // for the first beep this includes opening the sound system
    static constexpr int gap = 70; // between a sound cut at its slot's end and the next
    int soundLength() const { return slot - gap; }

    // When a sound of the given length is cut after it starts: never where it fits its slot
    // (less the gap) or its length is not known, since a sound cut within its own length may be
    // dropped unheard; a longer one once it has sounded for that long.
    std::optional<std::chrono::milliseconds> cutAfter(
        std::optional<std::chrono::milliseconds> length) const
    {
        const std::chrono::milliseconds room(soundLength());
        if (!length || *length <= room)
            return std::nullopt;
        return room;
    }
};

// The program's beeps, paced on the GUI thread without ever waiting there. Each beep gets a slot
// of its own, so that beeps in a row stay apart, and is handed to a player that sounds it
// elsewhere (another thread, the sound server). A beep the player says it cannot sound, or about
// which it says nothing soon (a sound server that hangs), rings the fallback bell instead, at
// once. At most a few beeps wait for their slot; more are dropped rather than queued behind a
// player that does not keep up.
class BeepQueue : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Sounding,
        Failed,
    };

    // Sounds beeps somewhere other than the GUI thread; play() must return at once. Its answer,
    // once it knows whether the beep sounds, reaches BeepQueue::answer from any thread; a sound
    // longer than its slot is cut as Timing::cutAfter says.
    class Player
    {
    public:
        virtual ~Player() = default;
        virtual void play(quint64 beep) = 0;
    };

    using Timing = BeepTiming;
    // How a player tells the queue whether a beep sounds (answer()), from any thread.
    using Answer = std::function<void(quint64 beep, Outcome outcome)>;

    static constexpr int MaxWaiting = 2; // with the one sounding: three in a row

    BeepQueue(Player &player, std::function<void()> fallbackBell, Timing timing = Timing(),
        QObject *parent = nullptr);

    void beep();
    bool isIdle() const;
    // Runs the event loop (windows repaint, timers fire, input is handled) until the beeps
    // asked for have had their slots, for at most a bound that the pacing itself never reaches.
    void waitUntilIdle();

    // The player's answer about a beep; from any thread. Answers about a beep whose slot is
    // over are ignored.
    void answer(quint64 beep, Outcome outcome);

    // When the slot of the beep last handed to the player began, in nanoseconds since the queue
    // was made, read on the monotonic clock that times the slots just before its slot's timer
    // was started: two beeps in a row began at least a slot apart on it, to the nanosecond.
    qint64 slotStartedAt() const { return m_slotStartedAt; }

signals:
    void idle();

private:
    void startNext();
    void answered(quint64 beep, Outcome outcome);
    void ringFallback();

    Player &m_player;
    std::function<void()> m_fallbackBell;
    Timing m_timing;
    QTimer m_slot;
    QTimer m_answerDeadline;
    QElapsedTimer m_clock;
    qint64 m_slotStartedAt = 0;
    int m_waiting = 0;
    quint64 m_current = 0; // the beep in its slot, or 0
    quint64 m_lastBeep = 0;
    bool m_fallbackRung = false;
};
