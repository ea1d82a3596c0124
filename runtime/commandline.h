#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The programs were written to start Windows command lines ("notepad.exe c:\install\EULA.TXT").
// Where there are no drive letters, no notepad.exe and no DOS programs, these functions carry a
// command line out the way Linux users already run Windows programs: drive paths name files in
// the Wine prefix, Windows programs run through wine, and the text viewer is the desktop's own.
//
// Nothing here starts a process or reads the process environment: the environment comes in as
// CommandLineEnvironment, so tests can point it at a fixture prefix. Files are looked at on disk.

// Splits a command line by the Windows rules: the program name ends at the first space or tab
// unless quoted (backslashes in it are plain characters); in the arguments, double quotes group
// spaces, 2n backslashes before a quote give n backslashes and the quote delimits, 2n+1 give n
// backslashes and a literal quote, "" inside quotes is a literal quote, and other backslashes
// are plain characters. An empty or blank command line gives no words.
QStringList splitWindowsCommandLine(const QString &commandLine);

struct CommandLineEnvironment
{
    QString winePrefix; // $WINEPREFIX; empty when unset
    QString homeDirectory; // the prefix is ~/.wine when winePrefix is empty
    QStringList searchPath; // the folders of $PATH, in order
    QString currentDirectory; // where a relative program path is looked for

    // The environment of this process.
    static CommandLineEnvironment current();

    QString driveFolder(QChar drive) const; // <prefix>/dosdevices/<drive>:, drive in lower case
};

// Whether text is a drive path: a letter, a colon, and then nothing or a path ("c:\install").
bool isDrivePath(const QString &text);

// The file a drive path names: c:\install\EULA.TXT is <prefix>/dosdevices/c:/install/EULA.TXT.
// Each part is matched without regard to case, as Windows does; from the first part that is
// missing on disk on, the parts are kept as written. "." and ".." are resolved within the drive.
QString nativePathOf(const QString &drivePath, const CommandLineEnvironment &environment);

struct NativeCommand
{
    QString program; // an absolute path
    QStringList arguments;

    bool operator==(const NativeCommand &other) const
    {
        return program == other.program && arguments == other.arguments;
    }
};

// The program and arguments that carry out a Windows command line, or nothing when it cannot be
// started (no program given, the program missing, or a Windows program with no wine installed).
// - A drive path or a path with a slash names the program's file; a bare name is looked up in
//   the search path. A bare notepad.exe (or notepad) missing there opens its file with xdg-open,
//   or else with wine's own notepad.
// - A native executable (run bit, and an ELF image or a #! script) starts directly, and its
//   drive-path arguments become the files they name. Any other program runs through wine, with
//   its arguments as written: wine reads drive paths itself, in the same prefix.
std::optional<NativeCommand> nativeCommandFor(
    const QString &commandLine, const CommandLineEnvironment &environment);
