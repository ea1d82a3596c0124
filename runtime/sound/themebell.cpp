// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "themebell.h"

#include "sound/canberraapi.h"
#include "sound/systembeep.h"

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The desktop sound theme's event played for a beep.
constexpr char bellEvent[] = "bell";

} // namespace

struct ThemeBell::Worker
{
    const QByteArray applicationName;
    const BeepQueue::Timing timing;
    const Answer answer;

    // Everything below the mutex is shared with the GUI thread (the requests) and libcanberra's
    // own thread (a sound's end); nobody holds it while calling into libcanberra.
    std::mutex mutex;
    std::condition_variable wake;
    quint64 requested = 0;
    Clock::time_point requestedAt;
    quint64 taken = 0;
    quint64 ended = 0; // the last beep whose sound ended
    bool answersClosed = false;

    // The worker thread's own.
    CanberraApi api;
    ca_context *context = nullptr;
    bool unavailable = false;
    std::optional<std::optional<std::chrono::milliseconds>> cutAfter; // once the bell was looked up

    Worker(QByteArray name, BeepQueue::Timing beepTiming, Answer answerBeep)
        : applicationName(std::move(name))
        , timing(beepTiming)
        , answer(std::move(answerBeep))
    {
    }

    void run()
    {
        for (;;) {
            quint64 beep;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return requested != taken; });
                beep = taken = requested;
            }
            if (!open()) {
                tell(beep, BeepQueue::Outcome::Failed);
                continue;
            }
            {
                // Opening may have taken long: a newer beep is played instead, and one whose
                // slot has rung the fallback bell is not played late.
                std::lock_guard<std::mutex> lock(mutex);
                if (requested != beep
                    || Clock::now() - requestedAt > std::chrono::milliseconds(timing.answerWithin))
                    continue;
            }
            sound(beep);
        }
    }

    bool open()
    {
        if (context)
            return true;
        if (unavailable)
            return false;
        unavailable = true;
        if (!api.load() || api.contextCreate(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        api.contextChangeProps(
            context, CA_PROP_APPLICATION_NAME, applicationName.constData(), nullptr);
        if (api.contextOpen(context) != CA_SUCCESS) {
            api.contextDestroy(context);
            context = nullptr;
            return false;
        }
        unavailable = false;
        return true;
    }

    void sound(quint64 beep)
    {
        const auto id = static_cast<std::uint32_t>(beep);
        ca_proplist *properties = nullptr;
        if (api.proplistCreate(&properties) != CA_SUCCESS) {
            tell(beep, BeepQueue::Outcome::Failed);
            return;
        }
        api.proplistSets(properties, CA_PROP_EVENT_ID, bellEvent);
        api.proplistSets(properties, CA_PROP_EVENT_DESCRIPTION, "Alarma");
        api.proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
        const int started = api.contextPlayFull(context, id, properties, &Worker::ended_, this);
        api.proplistDestroy(properties);
        if (started != CA_SUCCESS) {
            tell(beep, BeepQueue::Outcome::Failed);
            return;
        }
        tell(beep, BeepQueue::Outcome::Sounding);

        // The sound plays out: the sound server tells of its end only well after it has been
        // heard (0.4 s for the theme's 0.14 s bell on PulseAudio with a desktop's buffers), so
        // its end is no sign that it was heard, and a cancel may take away what the server has
        // not played yet. Only a theme sound longer than its slot is cut, so that beeps in a row
        // stay apart. Its length is looked up after the first sound has started, which it does
        // not hold up.
        if (!cutAfter)
            cutAfter = timing.cutAfter(api.soundLength(applicationName.constData(), bellEvent));
        if (!*cutAfter)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        if (!wake.wait_for(lock, **cutAfter, [&] { return ended == id; })) {
            lock.unlock();
            api.contextCancel(context, id);
        }
    }

    void tell(quint64 beep, BeepQueue::Outcome outcome)
    {
        // Held while answering, so that the application's end waits for an answer under way.
        std::lock_guard<std::mutex> lock(mutex);
        if (!answersClosed)
            answer(beep, outcome);
    }

    // Called on libcanberra's own thread. A sound can fail after it started (a file the
    // back-end could not read): told at once, so that the bell still rings inside its slot.
    static void ended_(ca_context *, std::uint32_t id, int errorCode, void *userData)
    {
        auto *worker = static_cast<Worker *>(userData);
        {
            std::lock_guard<std::mutex> lock(worker->mutex);
            worker->ended = id;
        }
        worker->wake.notify_all();
        if (errorCode != CA_SUCCESS && errorCode != CA_ERROR_CANCELED
            && errorCode != CA_ERROR_DESTROYED)
            worker->tell(id, BeepQueue::Outcome::Failed);
    }

    static std::mutex s_workersMutex;
    static std::vector<Worker *> s_workers;

    static void closeAnswers()
    {
        std::lock_guard<std::mutex> workersLock(s_workersMutex);
        for (Worker *worker : s_workers) {
            std::lock_guard<std::mutex> lock(worker->mutex);
            worker->answersClosed = true;
        }
    }
};

std::mutex ThemeBell::Worker::s_workersMutex;
std::vector<ThemeBell::Worker *> ThemeBell::Worker::s_workers;

ThemeBell::ThemeBell(QByteArray applicationName, BeepQueue::Timing timing, Answer answer)
    : m_worker(new Worker(std::move(applicationName), timing, std::move(answer)))
{
    {
        std::lock_guard<std::mutex> lock(Worker::s_workersMutex);
        if (Worker::s_workers.empty())
            qAddPostRoutine(&Worker::closeAnswers);
        Worker::s_workers.push_back(m_worker);
    }
    std::thread([worker = m_worker] { worker->run(); }).detach();
}

void ThemeBell::play(quint64 beep)
{
    {
        std::lock_guard<std::mutex> lock(m_worker->mutex);
        m_worker->requested = beep;
        m_worker->requestedAt = Clock::now();
    }
    m_worker->wake.notify_all();
}

BeepQueue::Player &systemBeepPlayer(const BeepQueue::Timing &timing, BeepQueue::Answer answer)
{
    return *new ThemeBell(QCoreApplication::applicationName().toUtf8(), timing, std::move(answer));
}
