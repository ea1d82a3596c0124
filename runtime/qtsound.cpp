#include "qtservices.h"

#include <QApplication>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>

void QtServices::SoundBeep()
{
    // The default system sound, as the desktop's own programs beep.
    MessageBeep(MB_OK);
}

#else
#include <QLibrary>

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <type_traits>

namespace {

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

// The desktop sound theme's "bell", played through libcanberra. The context is made on the
// first beep, never at start, since opening the sound system can take a while.
class ThemeBell
{
public:
    // Plays the bell and waits until it has been heard (at most about a second), so that beeps
    // in a row stay apart. False when no sound could be played.
    bool ring()
    {
        if (!open())
            return false;
        std::uint32_t id;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            id = ++m_lastId;
        }
        ca_proplist *properties = nullptr;
        if (m_api.proplistCreate(&properties) != CA_SUCCESS)
            return false;
        m_api.proplistSets(properties, CA_PROP_EVENT_ID, "bell");
        m_api.proplistSets(properties, CA_PROP_EVENT_DESCRIPTION, "Alarma");
        m_api.proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
        const int started
            = m_api.contextPlayFull(m_context, id, properties, &ThemeBell::finished, this);
        m_api.proplistDestroy(properties);
        if (started != CA_SUCCESS)
            return false;

        std::unique_lock<std::mutex> lock(m_mutex);
        const bool done = m_condition.wait_for(
            lock, std::chrono::milliseconds(1200), [&] { return m_finished.count(id) > 0; });
        if (!done) {
            lock.unlock();
            m_api.contextCancel(m_context, id);
            return true; // it was playing; a slow sound is still a sound
        }
        const bool played = m_failed.count(id) == 0;
        m_finished.erase(id);
        m_failed.erase(id);
        return played;
    }

private:
    bool open()
    {
        if (m_context)
            return true;
        if (m_unavailable)
            return false;
        if (!m_api.load()) {
            m_unavailable = true;
            return false;
        }
        silenceAlsaErrors();
        if (m_api.contextCreate(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            m_unavailable = true;
            return false;
        }
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        m_api.contextChangeProps(m_context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        if (m_api.contextOpen(m_context) != CA_SUCCESS) {
            m_api.contextDestroy(m_context);
            m_context = nullptr;
            m_unavailable = true;
            return false;
        }
        return true;
    }

    // Called on libcanberra's own thread.
    static void finished(ca_context *, std::uint32_t id, int errorCode, void *userData)
    {
        auto *bell = static_cast<ThemeBell *>(userData);
        {
            std::lock_guard<std::mutex> lock(bell->m_mutex);
            bell->m_finished.insert(id);
            if (errorCode != CA_SUCCESS && errorCode != CA_ERROR_CANCELED)
                bell->m_failed.insert(id);
        }
        bell->m_condition.notify_all();
    }

    CanberraApi m_api;
    ca_context *m_context = nullptr;
    bool m_unavailable = false;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::uint32_t m_lastId = 0;
    std::set<std::uint32_t> m_finished;
    std::set<std::uint32_t> m_failed;
};

} // namespace

void QtServices::SoundBeep()
{
    // Never destroyed: libcanberra's thread may still call back while the program exits.
    static ThemeBell *const bell = new ThemeBell;
    if (bell->ring())
        return;
    // No sound system or no theme: the windowing system's bell. It does not wait, so a short
    // gap keeps beeps in a row from running into one.
    QApplication::beep();
    QThread::msleep(200);
}
#endif
