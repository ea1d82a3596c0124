// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The programs were written to name files by drive paths ("c:\install\EULA.TXT"). Where there
// are no drive letters, a drive path names a file in the Wine prefix, as wine itself reads it.
//
// Only CommandLineEnvironment::current() reads the process environment: the rest takes it as
// an argument, so tests can point it at a fixture prefix. Files are looked at on disk, and
// paths are the file system's bytes (pathbytes.h).

struct CommandLineEnvironment
{
    QByteArray winePrefix; // $WINEPREFIX; empty when unset
    QByteArray homeDirectory; // the prefix is ~/.wine when winePrefix is empty
    QList<QByteArray> searchPath; // the folders of $PATH, in order
    QByteArray currentDirectory; // what relative paths are taken against

    // The environment of this process, as the bytes it holds.
    static CommandLineEnvironment current();

    // <prefix>/dosdevices/<drive>:, drive in lower case. Always absolute: a relative prefix
    // ("-n/.wine") is taken against the current directory, so no path made from it can read
    // as an option to the program it is handed to.
    QByteArray driveFolder(QChar drive) const;
};

// Whether text is a drive path: a letter, a colon, and then nothing or a path ("c:\install").
bool isDrivePath(const QString &text);

// The file a drive path names: c:\install\EULA.TXT is <prefix>/dosdevices/c:/install/EULA.TXT.
// Each part is matched without regard to case, as Windows does; from the first part that is
// missing on disk on, the parts are kept as written. "." and ".." are resolved within the drive.
QByteArray nativePathOf(const QString &drivePath, const CommandLineEnvironment &environment);
