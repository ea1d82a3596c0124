// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "drivepaths.h"

#include "commands/pathbytes.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

bool isSeparator(QChar c)
{
    // Both slashes separate parts, so c:/tools and c:\tools split the same way.
    return c == u'\\' || c == u'/';
}

} // namespace

CommandLineEnvironment CommandLineEnvironment::current()
{
    // As bytes: the names of folders need not be valid text.
    CommandLineEnvironment environment;
    environment.winePrefix = qgetenv("WINEPREFIX");
    environment.homeDirectory = qgetenv("HOME");
    // An empty or unset HOME falls back to Qt's home folder, encoded back to bytes.
    if (environment.homeDirectory.isEmpty())
        environment.homeDirectory = QFile::encodeName(QDir::homePath());
    const QByteArray path = qgetenv("PATH");
    // Empty entries are skipped: "/opt/bin::/usr/bin" gives two folders.
    for (const QByteArray &folder : path.split(QDir::listSeparator().toLatin1())) {
        if (!folder.isEmpty())
            environment.searchPath << folder;
    }
    std::error_code error;
    environment.currentDirectory
        = QByteArray::fromStdString(std::filesystem::current_path(error).string());
    return environment;
}

QByteArray CommandLineEnvironment::driveFolder(QChar drive) const
{
    // With no WINEPREFIX and HOME "/home/ana", drive C gives "/home/ana/.wine/dosdevices/c:".
    const QByteArray prefix = winePrefix.isEmpty() ? homeDirectory + "/.wine" : winePrefix;
    return absolutePath(prefix, currentDirectory) + "/dosdevices/" + drive.toLower().toLatin1()
        + ':';
}

bool isDrivePath(const QString &text)
{
    if (text.size() < 2 || text[1] != u':')
        return false;
    const char16_t letter = text[0].unicode();
    const bool isLetter = (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z');
    // "c:" and "c:\x" count as drive paths; "c:x" and "1:" do not.
    return isLetter && (text.size() == 2 || isSeparator(text[2]));
}

QByteArray nativePathOf(const QString &drivePath, const CommandLineEnvironment &environment)
{
    const QByteArray root = environment.driveFolder(drivePath[0]);
    QList<QByteArray> parts;
    // From this index on, parts are missing on disk and kept as written.
    qsizetype missingFrom = -1;
    QString word;
    const auto takePart = [&] {
        if (word.isEmpty() || word == QLatin1String(".")) {
            // nothing: repeated separators and "." stay where they are
        } else if (word == QLatin1String("..")) {
            // At the drive root ".." removes nothing, so a path never climbs out of the drive
            // folder.
            if (!parts.isEmpty())
                parts.removeLast();
            // Once ".." removes the first missing part, lookups resume on disk:
            // c:\INSTALL\Falta\..\eula.txt gives install/EULA.TXT.
            if (missingFrom >= parts.size())
                missingFrom = -1;
        } else if (missingFrom >= 0) {
            parts << QFile::encodeName(word);
        } else {
            const QByteArray folder = parts.isEmpty() ? root : root + '/' + parts.join('/');
            // Each part is looked up in the folder built so far, which already has the spellings
            // found on disk.
            const QByteArray entry = matchEntry(folder, word);
            if (entry.isEmpty()) {
                missingFrom = parts.size();
                parts << QFile::encodeName(word);
            } else {
                parts << entry;
            }
        }
        word.clear();
    };
    // The loop starts past the letter and colon that isDrivePath checks.
    for (qsizetype i = 2; i < drivePath.size(); ++i) {
        if (isSeparator(drivePath[i]))
            takePart();
        else
            word += drivePath[i];
    }
    // The last word has no separator after it, so it is taken here.
    takePart();
    // A path with no parts, such as "c:\", names the drive folder itself.
    return parts.isEmpty() ? root : root + '/' + parts.join('/');
}
