#include "desktopthemebypass.h"

#include <QtGlobal>

DesktopThemeBypass::DesktopThemeBypass()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        return;
    // The variables Qt reads to tell the desktop, in its own order of preference.
    for (const char *name : { "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
             "DESKTOP_SESSION" }) {
        if (qEnvironmentVariableIsSet(name)) {
            m_hidden.append({ name, qgetenv(name) });
            qunsetenv(name);
        }
    }
}

void DesktopThemeBypass::restore()
{
    for (const auto &[name, value] : std::as_const(m_hidden))
        qputenv(name, value);
    m_hidden.clear();
}
