// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "commandplan.h"

#include "commands/pathbytes.h"
#include "commands/windowscommandline.h"

#include <QFile>

namespace {

// The runnable file called name in the first folder of the search path that has one.
QByteArray findOnPath(const QString &name, const CommandLineEnvironment &environment)
{
    // Each folder of the search path is tried in order; a relative one is taken against the
    // current directory, so an entry such as "bin" depends on where the search starts.
    for (const QByteArray &searchFolder : environment.searchPath) {
        const QByteArray folder = absolutePath(searchFolder, environment.currentDirectory);
        const QByteArray entry = matchEntry(folder, name);
        if (entry.isEmpty())
            continue;
        const QByteArray file = folder + '/' + entry;
        // A match that cannot be run does not end the search, so a later folder's runnable file of
        // that name is still found.
        if (isRunnableFile(file))
            return file;
    }
    // Empty when no folder holds a runnable match; callers test for that with isEmpty.
    return QByteArray();
}

// An image the kernel runs itself: ELF or a #! script. DOS and Windows images are left to wine.
bool hasNativeImage(const QByteArray &path)
{
    // A file shorter than a magic string cannot start with it, so it is left to wine.
    const QByteArray head = fileHead(path, 4);
    return head.startsWith("\x7f"
                           "ELF")
        || head.startsWith("#!");
}

bool isViewerName(const QString &name)
{
    // Only these two spellings count, in any case: "NOTEPAD.EXE" is the viewer, and "notepad.com"
    // or "c:\windows\notepad.exe" are not.
    return name.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("notepad"), Qt::CaseInsensitive) == 0;
}

// A path as written on a command line, Windows separators and all, as an absolute native path.
QByteArray nativePathOfWritten(const QString &path, const CommandLineEnvironment &environment)
{
    // Drive paths go into the prefix; any other path has its backslashes turned into slashes and
    // is made absolute against the current directory, so nothing handed over can pass for an
    // option.
    if (isDrivePath(path))
        return nativePathOf(path, environment);
    QString slashed = path;
    slashed.replace(u'\\', u'/');
    return absolutePath(QFile::encodeName(slashed), environment.currentDirectory);
}

QList<QByteArray> nativeArguments(
    const QStringList &arguments, const CommandLineEnvironment &environment)
{
    QList<QByteArray> result;
    for (const QString &argument : arguments) {
        // Only drive paths are mapped; every other argument goes to the native program unchanged.
        result << (isDrivePath(argument) ? nativePathOf(argument, environment)
                                         : QFile::encodeName(argument));
    }
    return result;
}

QList<QByteArray> asWritten(const QStringList &words)
{
    QList<QByteArray> result;
    for (const QString &word : words)
        result << QFile::encodeName(word);
    return result;
}

// The text viewer when no notepad.exe is on the search path: the desktop's own viewer for the
// file, or else wine's notepad with the command line as written.
CommandLinePlan viewerStandIn(const QStringList &words, const CommandLineEnvironment &environment)
{
    // The words are joined again with single spaces, so runs of spaces or tabs in the file name
    // become one space.
    const QString file = words.mid(1).join(u' ');
    const QByteArray opener = findOnPath(QStringLiteral("xdg-open"), environment);
    // xdg-open needs a file to open; with no file, wine's notepad still opens empty.
    if (!opener.isEmpty() && !file.isEmpty())
        return NativeCommand { opener, { nativePathOfWritten(file, environment) } };
    const QByteArray wine = findOnPath(QStringLiteral("wine"), environment);
    // Wine is handed the words as written, "notepad.exe" first, so it runs its own notepad and
    // reads drive paths itself.
    if (!wine.isEmpty())
        return NativeCommand { wine, asWritten(words) };
    return NoViewer {};
}

} // namespace

std::optional<MissingFile> firstMissingFile(
    const QStringList &words, const std::function<QByteArray(const QString &)> &pathOf)
{
    if (words.isEmpty())
        return std::nullopt;
    const QString &programWord = words.first();
    const QStringList arguments = words.mid(1);
    // The program only has to exist here; whether it can be run is decided later.
    if (isDrivePath(programWord)) {
        const QByteArray path = pathOf(programWord);
        if (!pathExists(path))
            return MissingFile { programWord, path };
    }
    if (isViewerName(programWord)) {
        const QString file = arguments.join(u' ');
        if (file.isEmpty())
            return std::nullopt;
        const QByteArray path = pathOf(file);
        // notAFile is set when something is there but is not a regular file, such as a folder or a
        // pipe.
        if (!isRegularFile(path))
            return MissingFile { file, path, pathExists(path) };
        return std::nullopt;
    }
    // Only drive-path arguments are checked, in order, and the first missing one is reported.
    for (const QString &argument : arguments) {
        if (!isDrivePath(argument))
            continue;
        const QByteArray path = pathOf(argument);
        if (!pathExists(path))
            return MissingFile { argument, path };
    }
    return std::nullopt;
}

CommandLinePlan nativeCommandFor(
    const QString &commandLine, const CommandLineEnvironment &environment)
{
    const QStringList words = splitWindowsCommandLine(commandLine);
    // A blank line or a quoted empty program name gives NotOnPath with an empty name, reported as
    // naming no program.
    if (words.isEmpty() || words.first().isEmpty())
        return NotOnPath {};
    const QString &programWord = words.first();
    const QStringList arguments = words.mid(1);

    const auto pathOf
        = [&environment](const QString &path) { return nativePathOfWritten(path, environment); };
    // The files are checked before the program is looked up, so a missing licence is reported even
    // where no notepad.exe exists.
    if (const std::optional<MissingFile> missing = firstMissingFile(words, pathOf))
        return *missing;

    QByteArray programFile;
    if (isDrivePath(programWord) || programWord.contains(u'\\') || programWord.contains(u'/')) {
        programFile = nativePathOfWritten(programWord, environment);
        // Paths with a slash that are not drive paths were not checked by firstMissingFile.
        if (!pathExists(programFile))
            return MissingFile { programWord, programFile };
    } else {
        programFile = findOnPath(programWord, environment);
        if (programFile.isEmpty()) {
            if (isViewerName(programWord))
                return viewerStandIn(words, environment);
            return NotOnPath { programWord };
        }
    }

    // A folder or pipe is refused before its first bytes are read.
    if (!isRegularFile(programFile))
        return NotExecutable { NotExecutable::Reason::NotAProgram, programFile };
    // A native image without the run bit is refused rather than handed to wine, which could not
    // run it either.
    if (hasNativeImage(programFile)) {
        if (!isRunnableFile(programFile))
            return NotExecutable { NotExecutable::Reason::NoRunBit, programFile };
        return NativeCommand { programFile, nativeArguments(arguments, environment) };
    }
    const QByteArray wine = findOnPath(QStringLiteral("wine"), environment);
    if (wine.isEmpty())
        return NotExecutable { NotExecutable::Reason::NoWine, programFile };
    // Wine gets the program as its absolute native path, followed by the arguments as written.
    return NativeCommand { wine, QList<QByteArray> { programFile } + asWritten(arguments) };
}
