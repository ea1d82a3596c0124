// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Environment variables that Qt reads while QApplication starts, changed for that moment only.
// Constructed before QApplication; restore() puts every variable back as the user had it once
// QApplication stands, so the programs started later (the wizard's viewer, xdg-open) see the
// user's own environment.
//
// By default it hides the variables that name the desktop: seeing them, Qt loads that desktop's
// theme integration before the first window (on GNOME or Xfce the GTK one, with GTK and GL
// behind it, some 70 MB and 150 ms) for dialogs and colours these programs do not use. A theme
// the user chose with QT_QPA_PLATFORMTHEME is left alone.
//
// It also puts X first wherever there is an X display (XWayland in a Wayland session): on
// Wayland a window cannot open at a place of its own choosing nor learn that it is minimised,
// which the calculator and the clock rely on. Without an X display the programs run on Wayland.
// A platform the user chose with QT_QPA_PLATFORM is left alone.
class StartupEnvironment
{
public:
    StartupEnvironment();
    ~StartupEnvironment() { restore(); }
    StartupEnvironment(const StartupEnvironment &) = delete;
    StartupEnvironment &operator=(const StartupEnvironment &) = delete;

    // Sets a variable for the start, unless the user set it.
    void setUnlessUserSet(const char *name, const QByteArray &value);
    void restore();

private:
    void save(const char *name);

    QList<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};

// The message a program ends with when Qt could open none of the platforms it was to try:
// platforms as QT_QPA_PLATFORM lists them ("xcb;wayland"), with the X and Wayland displays the
// user gave. It names each display that did not answer, or each variable that names none.
QString noDisplayMessage(
    const QByteArray &platforms, const QByteArray &display, const QByteArray &waylandDisplay);
