// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "startupenvironment.h"

#include <QStringList>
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

namespace {

QString displayProblem(const char *variable, const QByteArray &display)
{
    if (display.isEmpty())
        return QStringLiteral("%1 no está definida").arg(QLatin1String(variable));
    return QStringLiteral("no se puede conectar con «%1» (%2)")
        .arg(QString::fromLocal8Bit(display), QLatin1String(variable));
}

} // namespace

QString noDisplayMessage(
    const QByteArray &platforms, const QByteArray &display, const QByteArray &waylandDisplay)
{
    QStringList problems;
    const QByteArray tried = platforms.trimmed().isEmpty() ? QByteArray("xcb") : platforms;
    for (const QByteArray &entry : tried.split(';')) {
        // A platform may carry options after a colon ("xcb:nograb").
        const QByteArray name = entry.trimmed().split(':').constFirst();
        QString problem;
        if (name == "xcb")
            problem = displayProblem("DISPLAY", display);
        else if (name.startsWith("wayland"))
            problem = displayProblem("WAYLAND_DISPLAY", waylandDisplay);
        else if (!name.isEmpty())
            problem = QStringLiteral("la plataforma «%1» (QT_QPA_PLATFORM) no está disponible")
                          .arg(QString::fromLocal8Bit(name));
        if (!problem.isEmpty() && !problems.contains(problem))
            problems.append(problem);
    }
    return QStringLiteral("No se puede abrir la pantalla: %1.")
        .arg(problems.join(QStringLiteral("; ")));
}
