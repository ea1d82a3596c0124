// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmwindow.h"
#include "menubarstyle.h"
#include "startup/programstart.h"

#include <memory>

int main(int argc, char *argv[])
{
    Program horiva { QStringLiteral("Horiva"),
        // No display name: Qt would append it to every caption, and the minimised caption must
        // be the time alone.
        QString(), QStringLiteral("org.tarvelvorda.Horiva"), QStringLiteral("horiva") };
    // The clock repaints its label once a second. Through X shared memory each repaint waits for
    // the X server's answer, a round trip that wakes the connection's reader thread and then this
    // one; sending the label's few kilobytes over the socket costs less, there and in the server.
    horiva.startEnvironment = { { "QT_XCB_NO_MITSHM", "1" } };
    return runProgram(argc, argv, horiva, [](Services &services) {
        QApplication::setStyle(new MenuBarStyle);
        auto window = std::make_unique<AlarmWindow>(services);
        window->show();
        return window;
    });
}
