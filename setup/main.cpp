// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "startup/programstart.h"
#include "qtpagewindows.h"
#include "wizard.h"

#include <memory>

namespace {

struct SetupRun
{
    explicit SetupRun(Services &services)
        : wizard(services, windows)
    {
    }

    QtPageWindows windows;
    Wizard wizard;
};

} // namespace

int main(int argc, char *argv[])
{
    return runProgram(argc, argv,
        Program { QStringLiteral("Instalacion"), Wizard::Title,
            QStringLiteral("org.tarvelvorda.Instalacion"), QStringLiteral("setup") },
        [](Services &services) {
            // Going back from the copy page closes it before the licence question is asked, with
            // no page open meanwhile; the wizard ends the program itself when, once an event has
            // been handled, no page is left.
            QApplication::setQuitOnLastWindowClosed(false);
            auto run = std::make_unique<SetupRun>(services);
            run->wizard.start();
            return run->wizard.ended() ? nullptr : std::move(run);
        });
}
