#include "commandline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// The entry of folder called name, matched without regard to case as Windows does; the exact
// spelling wins when both exist. Empty when there is none.
QString matchEntry(const QString &folder, const QString &name)
{
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

// The file called name in the first folder of the search path that has one.
QString findOnPath(const QString &name, const CommandLineEnvironment &environment)
{
    for (const QString &folder : environment.searchPath) {
        const QString entry = matchEntry(folder, name);
        if (entry.isEmpty())
            continue;
        const QFileInfo file(folder + u'/' + entry);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return QString();
}

// A program the kernel runs itself: marked runnable, and an ELF image or a #! script. DOS and
// Windows images (MZ) are left to wine even when they carry the run bit.
bool isNativeExecutable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f"
                           "ELF")
        || head.startsWith("#!");
}

bool isViewerName(const QString &name)
{
    return name.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("notepad"), Qt::CaseInsensitive) == 0;
}

QString nativeArgument(const QString &argument, const CommandLineEnvironment &environment)
{
    return isDrivePath(argument) ? nativePathOf(argument, environment) : argument;
}

} // namespace

QStringList splitWindowsCommandLine(const QString &commandLine)
{
    QStringList words;
    const qsizetype size = commandLine.size();
    qsizetype i = 0;
    while (i < size && isBlank(commandLine[i]))
        ++i;
    if (i == size)
        return words;

    // The program name: backslashes are path separators there, never escapes.
    QString program;
    if (commandLine[i] == u'"') {
        ++i;
        while (i < size && commandLine[i] != u'"')
            program += commandLine[i++];
        if (i < size)
            ++i;
    } else {
        while (i < size && !isBlank(commandLine[i]))
            program += commandLine[i++];
    }
    words << program;

    for (;;) {
        while (i < size && isBlank(commandLine[i]))
            ++i;
        if (i == size)
            break;
        QString word;
        bool quoted = false;
        while (i < size) {
            const QChar c = commandLine[i];
            if (!quoted && isBlank(c))
                break;
            if (c == u'\\') {
                qsizetype end = i;
                while (end < size && commandLine[end] == u'\\')
                    ++end;
                const qsizetype count = end - i;
                if (end < size && commandLine[end] == u'"') {
                    word += QString(count / 2, u'\\');
                    if (count % 2 == 1) {
                        word += u'"';
                        i = end + 1;
                    } else {
                        i = end; // the quote delimits
                    }
                } else {
                    word += QString(count, u'\\');
                    i = end;
                }
            } else if (c == u'"') {
                if (quoted && i + 1 < size && commandLine[i + 1] == u'"') {
                    word += u'"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word += c;
                ++i;
            }
        }
        words << word;
    }
    return words;
}

CommandLineEnvironment CommandLineEnvironment::current()
{
    CommandLineEnvironment environment;
    environment.winePrefix = qEnvironmentVariable("WINEPREFIX");
    environment.homeDirectory = QDir::homePath();
    const QStringList folders
        = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    environment.searchPath = folders;
    environment.currentDirectory = QDir::currentPath();
    return environment;
}

QString CommandLineEnvironment::driveFolder(QChar drive) const
{
    const QString prefix
        = winePrefix.isEmpty() ? homeDirectory + QLatin1String("/.wine") : winePrefix;
    return QDir::cleanPath(prefix) + QLatin1String("/dosdevices/") + drive.toLower() + u':';
}

bool isDrivePath(const QString &text)
{
    if (text.size() < 2 || text[1] != u':')
        return false;
    const char16_t letter = text[0].unicode();
    const bool isLetter = (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z');
    return isLetter && (text.size() == 2 || isSeparator(text[2]));
}

QString nativePathOf(const QString &drivePath, const CommandLineEnvironment &environment)
{
    const QString root = environment.driveFolder(drivePath[0]);
    QStringList parts;
    // From this index on, parts are missing on disk and kept as written.
    qsizetype missingFrom = -1;
    QString word;
    const auto takePart = [&] {
        if (word.isEmpty() || word == QLatin1String(".")) {
            // nothing: repeated separators and "." stay where they are
        } else if (word == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            if (missingFrom >= parts.size())
                missingFrom = -1;
        } else if (missingFrom >= 0) {
            parts << word;
        } else {
            const QString folder = parts.isEmpty() ? root : root + u'/' + parts.join(u'/');
            const QString entry = matchEntry(folder, word);
            if (entry.isEmpty()) {
                missingFrom = parts.size();
                parts << word;
            } else {
                parts << entry;
            }
        }
        word.clear();
    };
    for (qsizetype i = 2; i < drivePath.size(); ++i) {
        if (isSeparator(drivePath[i]))
            takePart();
        else
            word += drivePath[i];
    }
    takePart();
    return parts.isEmpty() ? root : root + u'/' + parts.join(u'/');
}

std::optional<NativeCommand> nativeCommandFor(
    const QString &commandLine, const CommandLineEnvironment &environment)
{
    const QStringList words = splitWindowsCommandLine(commandLine);
    if (words.isEmpty() || words.first().isEmpty())
        return std::nullopt;
    const QString &programWord = words.first();
    const QStringList arguments = words.mid(1);

    QString programFile;
    if (isDrivePath(programWord)) {
        programFile = nativePathOf(programWord, environment);
    } else if (programWord.contains(u'\\') || programWord.contains(u'/')) {
        QString path = programWord;
        path.replace(u'\\', u'/');
        programFile = QFileInfo(QDir(environment.currentDirectory), path).absoluteFilePath();
    } else {
        programFile = findOnPath(programWord, environment);
        if (programFile.isEmpty()) {
            if (!isViewerName(programWord))
                return std::nullopt;
            // The text viewer takes the whole rest of its command line as one file name.
            const QString file = arguments.join(u' ');
            const QString opener = findOnPath(QStringLiteral("xdg-open"), environment);
            if (!opener.isEmpty() && !file.isEmpty())
                return NativeCommand { opener, { nativeArgument(file, environment) } };
            const QString wine = findOnPath(QStringLiteral("wine"), environment);
            if (!wine.isEmpty())
                return NativeCommand { wine, words };
            return std::nullopt;
        }
    }

    if (!QFileInfo(programFile).isFile())
        return std::nullopt;
    if (isNativeExecutable(programFile)) {
        QStringList nativeArguments;
        for (const QString &argument : arguments)
            nativeArguments << nativeArgument(argument, environment);
        return NativeCommand { QFileInfo(programFile).absoluteFilePath(), nativeArguments };
    }
    const QString wine = findOnPath(QStringLiteral("wine"), environment);
    if (wine.isEmpty())
        return std::nullopt;
    return NativeCommand { wine, QStringList { programFile } + arguments };
}
