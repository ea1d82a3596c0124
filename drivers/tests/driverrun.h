// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a driver program printed for an input, and how it ended.
struct DriverRun
{
    int exitCode;
    QString out;
    QString err;
};

// Runs the driver program at `path` on Spanish texts (whatever the machine's locale), feeds it
// `input` on its standard input and waits for it to end.
inline DriverRun runDriver(const QString &path, const QString &input)
{
    QProcess driver;
    driver.start(path, { QStringLiteral("--locale"), QStringLiteral("es_ES") });
    driver.write(input.toUtf8());
    driver.closeWriteChannel();
    driver.waitForFinished(30000);
    return { driver.exitCode(), QString::fromUtf8(driver.readAllStandardOutput()),
        QString::fromUtf8(driver.readAllStandardError()) };
}
