#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The programs were written to start Windows command lines ("notepad.exe c:\install\EULA.TXT").
// Where there are no drive letters, no notepad.exe and no DOS programs, these functions carry a
// command line out the way Linux users already run Windows programs: drive paths name files in
// the Wine prefix, Windows programs run through wine, and the text viewer is the desktop's own.
//
// Only CommandLineEnvironment::current() reads the process environment and only startDetached
// starts a process: the environment comes in as CommandLineEnvironment, so tests can point it
// at a fixture prefix. Files are looked at on disk.
//
// Paths are the file system's bytes, never text: a prefix or home folder whose name is not
// valid UTF-8 must still be found, and text would turn such bytes into U+FFFD.

// Splits a command line by the Windows rules: the program name ends at the first space or tab
// unless quoted (backslashes in it are plain characters); in the arguments, double quotes group
// spaces, 2n backslashes before a quote give n backslashes and the quote delimits, 2n+1 give n
// backslashes and a literal quote, "" inside quotes is a literal quote, and other backslashes
// are plain characters. An empty or blank command line gives no words.
QStringList splitWindowsCommandLine(const QString &commandLine);

struct CommandLineEnvironment
{
    QByteArray winePrefix; // $WINEPREFIX; empty when unset
    QByteArray homeDirectory; // the prefix is ~/.wine when winePrefix is empty
    QList<QByteArray> searchPath; // the folders of $PATH, in order
    QByteArray currentDirectory; // where a relative program path is looked for

    // The environment of this process, as the bytes it holds.
    static CommandLineEnvironment current();

    QByteArray driveFolder(QChar drive) const; // <prefix>/dosdevices/<drive>:, drive in lower case
};

// Whether text is a drive path: a letter, a colon, and then nothing or a path ("c:\install").
bool isDrivePath(const QString &text);

// The file a drive path names: c:\install\EULA.TXT is <prefix>/dosdevices/c:/install/EULA.TXT.
// Each part is matched without regard to case, as Windows does; from the first part that is
// missing on disk on, the parts are kept as written. "." and ".." are resolved within the drive.
QByteArray nativePathOf(const QString &drivePath, const CommandLineEnvironment &environment);

struct NativeCommand
{
    QByteArray program; // an absolute path
    QList<QByteArray> arguments;

    bool operator==(const NativeCommand &other) const
    {
        return program == other.program && arguments == other.arguments;
    }
};

// A drive path on a command line that names no file.
struct MissingFile
{
    QString drivePath; // as written on the command line
    QByteArray nativePath; // where it was looked for
};

// What a Windows command line comes to: the command that carries it out, or nothing when it
// cannot be started. A command line whose program or file is a drive path naming no file is
// not started (a viewer shown a missing licence shows nothing, or an empty page): missingFile
// then says which.
struct CommandLinePlan
{
    std::optional<NativeCommand> command;
    std::optional<MissingFile> missingFile;
};

// How a Windows command line is carried out.
// - A drive path or a path with a slash names the program's file; a bare name is looked up in
//   the search path. A bare notepad.exe (or notepad) missing there opens its file with xdg-open,
//   or else with wine's own notepad.
// - A native executable (run bit, and an ELF image or a #! script) starts directly, and its
//   drive-path arguments become the files they name. Any other program runs through wine, with
//   its arguments as written: wine reads drive paths itself, in the same prefix.
// - The files: the viewer's whole argument text (notepad takes it as one file name, spaces and
//   all) and every drive-path argument of any other program must exist, as must a program
//   named by a drive path.
CommandLinePlan nativeCommandFor(
    const QString &commandLine, const CommandLineEnvironment &environment);

// The warning shown when a command line cannot be started, naming the missing file if that is
// the reason.
QString cannotStartMessage(
    const QString &commandLine, const std::optional<MissingFile> &missingFile = std::nullopt);

#ifdef Q_OS_UNIX
// Starts the command and returns at once, without waiting for it and without leaving it our
// child. False when it could not be started (exec failed).
bool startDetached(const NativeCommand &command);
#endif
