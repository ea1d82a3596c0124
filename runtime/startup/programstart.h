// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "services/qtservices.h"
#include "startup/startupenvironment.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What tells the programs of the family apart as they start.
struct Program
{
    // Plain ASCII: the application name, and both halves of the window class (WM_CLASS) that
    // docks match against the menu entry's StartupWMClass.
    QString name;
    // The title of message boxes with no title of their own; empty for none (Qt appends a
    // display name to every caption).
    QString displayName;
    // The menu entry's name without ".desktop": the Wayland app id, and how docks find the entry.
    QString desktopFileName;
    // The artwork, in the program's resources as ":/icons/<iconStem>-<side>.png".
    QString iconStem;
    // Variables set while Qt starts, unless the user set them.
    QList<std::pair<const char *, QByteArray>> startEnvironment = {};
};

// The start the programs share, in the order that matters: the environment Qt reads as it
// starts, QApplication (where no display can be opened, one Spanish line on standard error, Qt's
// own messages before it held back, and exit status 1 instead of Qt's abort; QT_DEBUG_PLUGINS
// lets Qt's messages through), the user's own environment back for the programs started
// later, the program's names, its icon, Qt's own texts in Spanish, the fall-back fonts and what
// screen readers are told.
class ProgramStart
{
public:
    ProgramStart(int argc, char *argv[], const Program &program);
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    QtServices &services() { return *m_services; }

private:
    // QApplication keeps the count and the list of arguments it is given for its whole life.
    int m_argc = 0;
    std::vector<QByteArray> m_arguments;
    std::vector<char *> m_argv;
    StartupEnvironment m_environment;
    std::optional<QApplication> m_application;
    std::optional<QtServices> m_services;
};

// Starts the program and runs it until it ends. makeWindow(Services &) makes the first window,
// shows it and returns what keeps it (and whatever it needs) alive while the event loop runs; a
// null result means the program already ended, with status 0.
template<typename MakeWindow>
int runProgram(int argc, char *argv[], const Program &program, MakeWindow makeWindow)
{
    ProgramStart start(argc, argv, program);
    const auto window = makeWindow(start.services());
    if (!window)
        return 0;
    return QApplication::exec();
}
