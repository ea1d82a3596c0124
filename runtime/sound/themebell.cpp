#include "themebell.h"

// Built for the desktops that have libcanberra; Windows beeps through MessageBeep (qtsound.cpp).
#ifndef Q_OS_WIN
#include <QCoreApplication>
#include <QLibrary>

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) { }

// On a machine without a sound card, ALSA's library (under libcanberra) writes eight lines of
// complaints to stderr for every sound it fails to play. Its own error handler is made silent:
// it only ever reports ALSA's errors, and the programs use ALSA nowhere else. Done before
// libcanberra loads its ALSA back-end, which then shares this copy of the library.
void silenceAlsaErrors()
{
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    QLibrary alsa(QStringLiteral("asound"), 2);
    if (const auto setHandler
        = reinterpret_cast<SetErrorHandler>(alsa.resolve("snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
}

// libcanberra is loaded on the first beep rather than linked: a clock that never rings, and the
// programs that never beep, do not pay for loading it and its codecs at start.
struct CanberraApi
{
    decltype(&::ca_context_create) contextCreate = nullptr;
    decltype(&::ca_context_change_props) contextChangeProps = nullptr;
    decltype(&::ca_context_open) contextOpen = nullptr;
    decltype(&::ca_context_destroy) contextDestroy = nullptr;
    decltype(&::ca_context_play_full) contextPlayFull = nullptr;
    decltype(&::ca_context_cancel) contextCancel = nullptr;
    decltype(&::ca_proplist_create) proplistCreate = nullptr;
    decltype(&::ca_proplist_sets) proplistSets = nullptr;
    decltype(&::ca_proplist_destroy) proplistDestroy = nullptr;

    bool load()
    {
        QLibrary library(QStringLiteral("canberra"), 0);
        const auto resolve = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        return resolve(contextCreate, "ca_context_create")
            && resolve(contextChangeProps, "ca_context_change_props")
            && resolve(contextOpen, "ca_context_open")
            && resolve(contextDestroy, "ca_context_destroy")
            && resolve(contextPlayFull, "ca_context_play_full")
            && resolve(contextCancel, "ca_context_cancel")
            && resolve(proplistCreate, "ca_proplist_create")
            && resolve(proplistSets, "ca_proplist_sets")
            && resolve(proplistDestroy, "ca_proplist_destroy");
    }
};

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
    bool endedInError = false;
    bool answersClosed = false;

    // The worker thread's own.
    CanberraApi api;
    ca_context *context = nullptr;
    bool unavailable = false;

    Worker(QByteArray name, BeepQueue::Timing beepTiming, Answer answerBeep)
        : applicationName(std::move(name))
        , timing(beepTiming)
        , answer(std::move(answerBeep))
    {
    }

    void run()
    {
        silenceAlsaErrors();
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
        api.proplistSets(properties, CA_PROP_EVENT_ID, "bell");
        api.proplistSets(properties, CA_PROP_EVENT_DESCRIPTION, "Alarma");
        api.proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
        const int started = api.contextPlayFull(context, id, properties, &Worker::ended_, this);
        api.proplistDestroy(properties);
        if (started != CA_SUCCESS) {
            tell(beep, BeepQueue::Outcome::Failed);
            return;
        }
        tell(beep, BeepQueue::Outcome::Sounding);

        // A long theme sound is cut, so that beeps in a row stay apart in their slots.
        std::unique_lock<std::mutex> lock(mutex);
        const bool over = wake.wait_for(
            lock, std::chrono::milliseconds(timing.soundLength()), [&] { return ended == id; });
        if (!over) {
            lock.unlock();
            api.contextCancel(context, id);
        } else if (endedInError) {
            lock.unlock();
            tell(beep, BeepQueue::Outcome::Failed);
        }
    }

    void tell(quint64 beep, BeepQueue::Outcome outcome)
    {
        // Held while answering, so that the application's end waits for an answer under way.
        std::lock_guard<std::mutex> lock(mutex);
        if (!answersClosed)
            answer(beep, outcome);
    }

    // Called on libcanberra's own thread.
    static void ended_(ca_context *, std::uint32_t id, int errorCode, void *userData)
    {
        auto *worker = static_cast<Worker *>(userData);
        {
            std::lock_guard<std::mutex> lock(worker->mutex);
            worker->ended = id;
            worker->endedInError = errorCode != CA_SUCCESS && errorCode != CA_ERROR_CANCELED;
        }
        worker->wake.notify_all();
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
#endif
