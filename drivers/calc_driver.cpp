// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

// calc-driver: replays calculator keys read from standard input and prints, for each key, the
// message boxes it showed or its beep (a refused key) and then the readout text.
#include "calculatorengine.h"
#include "calculatorkeys.h"
#include "driverarguments.h"
#include "services/recordingservices.h"

#include <QTextStream>

namespace {

int usage(QTextStream &err)
{
    err << "usage: calc-driver [--locale NAME] < keys\n"
           "keys: 0-9 . + - * / = x^y % C CE x^2 x^3 1/x pi bs, separated by white space\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    printPlainLineEnds();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!applyDriverArguments(argc, argv))
        return usage(err);

    RecordingServices services;
    CalculatorEngine engine(services);
    engine.Load();

    QTextStream in(stdin);
    QString key;
    while (!(in >> key, key.isEmpty())) {
        const std::optional<CalculatorKey> pressed = keyNamed(key);
        if (!pressed) {
            out.flush();
            err << "calc-driver: unknown key \"" << key << "\"\n";
            return usage(err);
        }
        pressKey(engine, *pressed);
        for (const QString &call : services.takeCalls())
            out << call << '\n';
        out << engine.readout() << '\n';
        key.clear();
    }
    return 0;
}
