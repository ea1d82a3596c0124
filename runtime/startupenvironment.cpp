#include "startupenvironment.h"

#include <QtGlobal>

StartupEnvironment::StartupEnvironment()
{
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
