// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorwindow.h"
#include "startup/programstart.h"

#include <memory>

int main(int argc, char *argv[])
{
    // Closing the window ends the program: it is the last window, and nothing asks first.
    return runProgram(argc, argv,
        Program { QStringLiteral("Calculator"), QStringLiteral("Calculadora"),
            QStringLiteral("org.tarvelvorda.Calculator"), QStringLiteral("calculator") },
        [](Services &services) {
            auto window = std::make_unique<CalculatorWindow>(services);
            window->show();
            return window;
        });
}
