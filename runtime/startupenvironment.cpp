#include "startupenvironment.h"

#include <QtGlobal>

StartupEnvironment::StartupEnvironment()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt reads an empty QT_QPA_PLATFORM as no choice. Its own choice in a Wayland session is
    // Wayland, so the order is spelled out: the platforms are tried in turn until one connects.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        save("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland;xcb" : "xcb;wayland");
    }
#endif

    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        return;
    // The variables Qt reads to tell the desktop, in its own order of preference.
    for (const char *name : { "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
             "DESKTOP_SESSION" }) {
        if (qEnvironmentVariableIsSet(name)) {
            save(name);
            qunsetenv(name);
        }
    }
}

void StartupEnvironment::setUnlessUserSet(const char *name, const QByteArray &value)
{
    if (qEnvironmentVariableIsSet(name))
        return;
    save(name);
    qputenv(name, value);
}

void StartupEnvironment::save(const char *name)
{
    m_saved.append({ name,
        qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                        : std::nullopt });
}

void StartupEnvironment::restore()
{
    for (const auto &[name, value] : std::as_const(m_saved)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    m_saved.clear();
}
