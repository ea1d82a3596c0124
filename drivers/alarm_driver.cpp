// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

// alarm-driver: replays what the user and the clock do to the alarm clock, read from standard
// input one command a line, and prints the services each command called and then the caption
// and the time label's text. See alarmscript.h for the commands.
#include "alarmscript.h"
#include "driverarguments.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

namespace {

int usage(QTextStream &err)
{
    err << "usage: alarm-driver [--locale NAME] < commands\n"
           "commands, one a line: now H:MM:SS | answer TEXT | cancel | click | tick | minimize"
           " | restore\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    printPlainLineEnds();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!applyDriverArguments(argc, argv))
        return usage(err);

    AlarmScript script;
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    QString line;
    while (in.readLineInto(&line)) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QStringList output;
        QString error;
        if (!script.run(line, output, error)) {
            out.flush();
            err << "alarm-driver: line " << lineNumber << ": " << error << "\n";
            return usage(err);
        }
        for (const QString &printed : output)
            out << printed << '\n';
    }
    return 0;
}
