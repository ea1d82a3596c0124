#include "commandline.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

namespace fs = std::filesystem;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// std::filesystem keeps a path's bytes as they are on POSIX systems.
fs::path fsPath(const QByteArray &path)
{
    return fs::path(path.toStdString());
}

bool exists(const QByteArray &path)
{
    std::error_code error;
    return fs::exists(fsPath(path), error);
}

bool isFile(const QByteArray &path)
{
    std::error_code error;
    return fs::is_regular_file(fsPath(path), error);
}

bool isRunnableFile(const QByteArray &path)
{
    return isFile(path) && ::access(path.constData(), X_OK) == 0;
}

// "." and ".." resolved and repeated slashes dropped, as QDir::cleanPath does for text.
QByteArray cleanPath(const QByteArray &path)
{
    const bool absolute = path.startsWith('/');
    QList<QByteArray> parts;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty() && parts.last() != "..") {
                parts.removeLast();
                continue;
            }
            if (absolute)
                continue; // nothing is above the root
        }
        parts << part;
    }
    const QByteArray joined = parts.join('/');
    if (absolute)
        return '/' + joined;
    return joined.isEmpty() ? QByteArray(".") : joined;
}

QByteArray absolutePath(const QByteArray &path, const CommandLineEnvironment &environment)
{
    return cleanPath(path.startsWith('/') ? path : environment.currentDirectory + '/' + path);
}

// The entry of folder called name, matched without regard to case as Windows does; the exact
// spelling wins when both exist. Empty when there is none.
QByteArray matchEntry(const QByteArray &folder, const QString &name)
{
    const QByteArray exact = QFile::encodeName(name);
    if (exists(folder + '/' + exact))
        return exact;
    std::error_code error;
    for (fs::directory_iterator entry(fsPath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const QByteArray bytes = QByteArray::fromStdString(entry->path().filename().string());
        // An entry whose name is not valid text cannot be the one a command line names.
        const QString text = QFile::decodeName(bytes);
        if (QFile::encodeName(text) == bytes && text.compare(name, Qt::CaseInsensitive) == 0)
            return bytes;
    }
    return QByteArray();
}

// The runnable file called name in the first folder of the search path that has one.
QByteArray findOnPath(const QString &name, const CommandLineEnvironment &environment)
{
    for (const QByteArray &folder : environment.searchPath) {
        const QByteArray entry = matchEntry(folder, name);
        if (entry.isEmpty())
            continue;
        const QByteArray file = absolutePath(folder + '/' + entry, environment);
        if (isRunnableFile(file))
            return file;
    }
    return QByteArray();
}

// A program the kernel runs itself: marked runnable, and an ELF image or a #! script. DOS and
// Windows images (MZ) are left to wine even when they carry the run bit.
bool isNativeExecutable(const QByteArray &path)
{
    if (!isRunnableFile(path))
        return false;
    std::ifstream file(fsPath(path), std::ios::binary);
    char head[4] = {};
    file.read(head, sizeof head);
    const QByteArray start(head, static_cast<qsizetype>(file.gcount()));
    return start.startsWith("\x7f"
                            "ELF")
        || start.startsWith("#!");
}

bool isViewerName(const QString &name)
{
    return name.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("notepad"), Qt::CaseInsensitive) == 0;
}

QByteArray nativeArgument(const QString &argument, const CommandLineEnvironment &environment)
{
    return isDrivePath(argument) ? nativePathOf(argument, environment)
                                 : QFile::encodeName(argument);
}

QList<QByteArray> nativeArguments(
    const QStringList &arguments, const CommandLineEnvironment &environment)
{
    QList<QByteArray> result;
    for (const QString &argument : arguments)
        result << nativeArgument(argument, environment);
    return result;
}

QList<QByteArray> asWritten(const QStringList &words)
{
    QList<QByteArray> result;
    for (const QString &word : words)
        result << QFile::encodeName(word);
    return result;
}

// The drive paths a command line names as files: a program given by its drive path, the
// viewer's whole argument text, or every drive-path argument of any other program.
QStringList namedDriveFiles(const QString &programWord, const QStringList &arguments)
{
    QStringList files;
    if (isDrivePath(programWord))
        files << programWord;
    if (isViewerName(programWord)) {
        const QString file = arguments.join(u' ');
        if (isDrivePath(file))
            files << file;
    } else {
        for (const QString &argument : arguments) {
            if (isDrivePath(argument))
                files << argument;
        }
    }
    return files;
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
    // As bytes: the names of folders need not be valid text.
    CommandLineEnvironment environment;
    environment.winePrefix = qgetenv("WINEPREFIX");
    environment.homeDirectory = qgetenv("HOME");
    if (environment.homeDirectory.isEmpty())
        environment.homeDirectory = QFile::encodeName(QDir::homePath());
    const QByteArray path = qgetenv("PATH");
    for (const QByteArray &folder : path.split(QDir::listSeparator().toLatin1())) {
        if (!folder.isEmpty())
            environment.searchPath << folder;
    }
    std::error_code error;
    environment.currentDirectory = QByteArray::fromStdString(fs::current_path(error).string());
    return environment;
}

QByteArray CommandLineEnvironment::driveFolder(QChar drive) const
{
    const QByteArray prefix = winePrefix.isEmpty() ? homeDirectory + "/.wine" : winePrefix;
    return cleanPath(prefix) + "/dosdevices/" + drive.toLower().toLatin1() + ':';
}

bool isDrivePath(const QString &text)
{
    if (text.size() < 2 || text[1] != u':')
        return false;
    const char16_t letter = text[0].unicode();
    const bool isLetter = (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z');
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
            if (!parts.isEmpty())
                parts.removeLast();
            if (missingFrom >= parts.size())
                missingFrom = -1;
        } else if (missingFrom >= 0) {
            parts << QFile::encodeName(word);
        } else {
            const QByteArray folder = parts.isEmpty() ? root : root + '/' + parts.join('/');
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
    for (qsizetype i = 2; i < drivePath.size(); ++i) {
        if (isSeparator(drivePath[i]))
            takePart();
        else
            word += drivePath[i];
    }
    takePart();
    return parts.isEmpty() ? root : root + '/' + parts.join('/');
}

CommandLinePlan nativeCommandFor(
    const QString &commandLine, const CommandLineEnvironment &environment)
{
    const QStringList words = splitWindowsCommandLine(commandLine);
    if (words.isEmpty() || words.first().isEmpty())
        return {};
    const QString &programWord = words.first();
    const QStringList arguments = words.mid(1);

    for (const QString &file : namedDriveFiles(programWord, arguments)) {
        const QByteArray path = nativePathOf(file, environment);
        if (!exists(path))
            return { std::nullopt, MissingFile { file, path } };
    }

    QByteArray programFile;
    if (isDrivePath(programWord)) {
        programFile = nativePathOf(programWord, environment);
    } else if (programWord.contains(u'\\') || programWord.contains(u'/')) {
        QString path = programWord;
        path.replace(u'\\', u'/');
        programFile = absolutePath(QFile::encodeName(path), environment);
    } else {
        programFile = findOnPath(programWord, environment);
        if (programFile.isEmpty()) {
            if (!isViewerName(programWord))
                return {};
            // The text viewer takes the whole rest of its command line as one file name.
            const QString file = arguments.join(u' ');
            const QByteArray opener = findOnPath(QStringLiteral("xdg-open"), environment);
            if (!opener.isEmpty() && !file.isEmpty())
                return { NativeCommand { opener, { nativeArgument(file, environment) } }, {} };
            const QByteArray wine = findOnPath(QStringLiteral("wine"), environment);
            if (!wine.isEmpty())
                return { NativeCommand { wine, asWritten(words) }, {} };
            return {};
        }
    }

    if (!isFile(programFile))
        return {};
    if (isNativeExecutable(programFile)) {
        return { NativeCommand { absolutePath(programFile, environment),
                     nativeArguments(arguments, environment) },
            {} };
    }
    const QByteArray wine = findOnPath(QStringLiteral("wine"), environment);
    if (wine.isEmpty())
        return {};
    return { NativeCommand { wine, QList<QByteArray> { programFile } + asWritten(arguments) }, {} };
}

QString cannotStartMessage(
    const QString &commandLine, const std::optional<MissingFile> &missingFile)
{
    QString message = QStringLiteral("No se pudo iniciar el programa:\n\n%1").arg(commandLine);
    if (missingFile) {
        message += QStringLiteral("\n\nNo se encuentra el archivo %1\n(%2)")
                       .arg(missingFile->drivePath, QFile::decodeName(missingFile->nativePath));
    }
    return message;
}

#ifdef Q_OS_UNIX
// An intermediate child starts the program in a session of its own and ends at once, so the
// program is never our child and never left a zombie. Program and arguments reach exec as the
// file system's bytes: QProcess would take them as text.
bool startDetached(const NativeCommand &command)
{
    QByteArray program = command.program;
    QList<QByteArray> arguments = command.arguments;
    std::vector<char *> argv { program.data() };
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The program starts with no signal blocked and SIGPIPE at its default, whatever ours are.
    sigset_t noSignals;
    sigemptyset(&noSignals);

    // The program's exec closes this pipe; a failed fork or exec writes its errno first.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t intermediate = ::fork();
    if (intermediate == 0) {
        // Only async-signal-safe calls from here on: other threads may have held locks.
        ::close(report[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started > 0)
            ::_exit(0);
        if (started == 0) {
            ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(argv[0], argv.data());
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    if (intermediate < 0) {
        ::close(report[0]);
        return false;
    }
    int error = 0;
    ssize_t got = 0;
    do
        got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) { }
    return got == 0;
}
#endif
