/*
 * Tests how Windows command lines are split into words, turned into native programs and arguments,
 * reported when a named file is missing, and started detached. initTestCase builds a fixture tree
 * in a temporary folder: a Wine prefix's c: drive, PATH folders holding wine, xdg-open and
 * notepad.exe, an empty folder, and a prefix whose c: link dangles. Expected values are written
 * with placeholders such as %C and %W, which fixture() expands and fixturePath() turns into bytes.
 * fixtureEnvironment() builds the CommandLineEnvironment that each planning test passes to
 * nativeCommandFor(). Several tests add folders with non-UTF-8 names, so cleanupTestCase removes
 * the whole tree by its bytes.
 */
#include "commandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The test's own bytes, kept as they are: std::filesystem does not decode a name on POSIX.
fs::path fsPath(const QByteArray &path)
{
    // QByteArray::toStdString copies the bytes unchanged, so names that are not valid UTF-8, such
    // as ones holding 0xFF, reach the file system exactly as the test wrote them.
    return fs::path(path.toStdString());
}

// Writes a file and the folders above it; false when that fails.
[[nodiscard]] bool writeFile(const QByteArray &path, const QByteArray &content, bool runnable)
{
    // Errors from create_directories are not checked here; if the folders cannot be made, the open
    // below fails and the stream check catches it.
    std::error_code error;
    fs::create_directories(fsPath(path).parent_path(), error);
    std::ofstream file(fsPath(path), std::ios::binary | std::ios::trunc);
    file.write(content.constData(), content.size());
    file.close();
    // The stream's failbit is set if the open, the write or the close failed, so this one check
    // covers all three.
    if (!file)
        return false;
    // fs::permissions replaces the mode by default, so group and other bits are cleared and only
    // the owner bits chosen here remain.
    fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write;
    if (runnable)
        permissions |= fs::perms::owner_exec;
    // This is the non-throwing overload; a failure shows only in error, and it becomes the return
    // value.
    fs::permissions(fsPath(path), permissions, error);
    return !error;
}

// Sets an environment variable for the guard's scope and puts back what was there.
class EnvironmentGuard
{
public:
    // The old state is read before qputenv overwrites it. m_wasSet is kept apart from m_previous
    // because qgetenv returns empty both for an unset variable and for one set to an empty value.
    EnvironmentGuard(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentGuard()
    {
        // Puts back exactly what was there: the earlier value if the variable was set, even if
        // that value was empty, and otherwise no variable at all.
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    // A copy would undo the change a second time when it was destroyed, so copying is not allowed.
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; every caller here passes a
    // string literal.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

// A minimal shell script that exits successfully. It is written with or without the run bit to
// make runnable and non-runnable fixture programs.
const QByteArray Script = "#!/bin/sh\nexit 0\n";
// The licence viewer's and copier's command lines, shared by several tests. They name files on the
// c: drive that the fixture prefix provides.
const QString Viewer = QStringLiteral(R"(notepad.exe c:\install\EULA.TXT)");
const QString Copier = QStringLiteral(R"(c:\install\install.com)");

} // namespace

// Windows command lines and the programs and arguments they become, against a fixture Wine
// prefix and fixture PATH folders in a temporary directory.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test and cleanupTestCase once after the
    // last; each _data function supplies the rows for the test of the same name.
    void initTestCase();
    void cleanupTestCase();
    void splitsByWindowsRules_data();
    void splitsByWindowsRules();
    void becomesNativeCommand_data();
    void becomesNativeCommand();
    void prefixDefaultsToHomeWine();
    void missingLicenceOrCopierIsReported_data();
    void missingLicenceOrCopierIsReported();
    void prefixNamedByBytes_data();
    void prefixNamedByBytes();
    void environmentIsReadAsBytes();
    void cannotStartMessageNamesTheMissingFile();
    void startsDetachedWithPathsAsBytes();
    void startFailureIsReturned();

private:
    QString fixture(const QString &text) const;
    // QFile::encodeName gives the local 8-bit form of the expanded text. Tests append raw bytes to
    // it when they need names that are not UTF-8.
    QByteArray fixturePath(const QString &text) const { return QFile::encodeName(fixture(text)); }
    CommandLineEnvironment fixtureEnvironment(const QString &searchPath) const;

    // The temporary folder that %R stands for; all fixtures live under it.
    QTemporaryDir m_root;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QByteArray c = fixturePath(QStringLiteral("%C"));
    // The two-byte DOS executable signature padded to 64 bytes. It has the marks of a DOS image
    // but is not a native one, so planning must send it through wine.
    const QByteArray dosImage = QByteArray("MZ") + QByteArray(62, '\0');
    QVERIFY(writeFile(c + "/install/EULA.TXT", "Licencia\n", false));
    QVERIFY(writeFile(c + "/install/install.com", dosImage, false));
    QVERIFY(writeFile(c + "/Program Files/Vorda/setup.exe", dosImage, false));
    QVERIFY(writeFile(c + "/Program Files/Vorda/LEEME.TXT", "Léame\n", false));
    // A runnable native script inside the prefix, used to check that such programs start directly.
    QVERIFY(writeFile(c + "/tools/copiar.sh", Script, true));
    QVERIFY(writeFile(c + "/tools/dos.com", dosImage, true)); // run bit, yet no native image
    QVERIFY(writeFile(c + "/tools/parado.sh", Script, false)); // a script without run bit
    // PATH folders: one with wine, one with xdg-open, one with a stand-in notepad.exe.
    QVERIFY(writeFile(fixturePath(QStringLiteral("%W/wine")), Script, true));
    QVERIFY(writeFile(fixturePath(QStringLiteral("%O/xdg-open")), Script, true));
    QVERIFY(writeFile(fixturePath(QStringLiteral("%V/notepad.exe")), Script, true));
    // The empty PATH folder must exist, so that a search through it finds nothing rather than
    // failing on a missing folder.
    QVERIFY(QDir().mkpath(fixture(QStringLiteral("%E"))));
    // A prefix whose c: is a link to a folder that is gone, as a removed drive leaves it.
    const QByteArray dangling = fixturePath(QStringLiteral("%R/colgado/dosdevices"));
    // Only the dosdevices folder is made. The link below points at %R/desaparecido, which is never
    // created, so c: dangles.
    QVERIFY(QDir().mkpath(QFile::decodeName(dangling)));
    std::error_code error;
    // This overload reports failure through error instead of throwing, and QVERIFY2 prints the
    // message.
    fs::create_directory_symlink(
        fsPath(fixturePath(QStringLiteral("%R/desaparecido"))), fsPath(dangling + "/c:"), error);
    QVERIFY2(!error, error.message().c_str());
}

void TestCommandLine::cleanupTestCase()
{
    // QTemporaryDir takes names as text and cannot remove a folder whose name is not UTF-8.
    std::error_code error;
    // fs::remove_all works on bytes, so it also removes folders made by later tests with names
    // such as "arranque-" followed by 0xFF.
    fs::remove_all(fsPath(fixturePath(QStringLiteral("%R"))), error);
    QVERIFY2(!error, error.message().c_str());
}

// %C is the c: drive folder of the fixture prefix; %W, %O, %V, %E are the PATH folders with
// wine, xdg-open, notepad.exe and nothing; %R is the temporary folder itself.
QString TestCommandLine::fixture(const QString &text) const
{
    // Each placeholder becomes an absolute path under the temporary folder. For example,
    // "%C/install" becomes "<root>/prefix/dosdevices/c:/install", and "%R/x" becomes "<root>/x".
    QString result = text;
    result.replace(QLatin1String("%C"), m_root.filePath(QStringLiteral("prefix/dosdevices/c:")));
    result.replace(QLatin1String("%W"), m_root.filePath(QStringLiteral("wine")));
    result.replace(QLatin1String("%O"), m_root.filePath(QStringLiteral("open")));
    result.replace(QLatin1String("%V"), m_root.filePath(QStringLiteral("viewer")));
    result.replace(QLatin1String("%E"), m_root.filePath(QStringLiteral("empty")));
    result.replace(QLatin1String("%R"), m_root.path());
    return result;
}

// The fixture prefix, with the PATH folders given as "%E:%W".
CommandLineEnvironment TestCommandLine::fixtureEnvironment(const QString &searchPath) const
{
    // winePrefix is set, so the home folder is not needed for finding the prefix; home-unused is
    // never created.
    CommandLineEnvironment environment;
    environment.winePrefix = fixturePath(QStringLiteral("%R/prefix"));
    environment.homeDirectory = fixturePath(QStringLiteral("%R/home-unused"));
    // Each ':'-separated part is expanded on its own. "%E:%W" gives two folders in that order, and
    // the order decides which program is found first.
    for (const QString &folder : searchPath.split(u':'))
        environment.searchPath << fixturePath(folder);
    // The current directory is the temporary folder itself.
    environment.currentDirectory = fixturePath(QStringLiteral("%R"));
    return environment;
}

void TestCommandLine::splitsByWindowsRules_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("viewer-and-file") << QStringLiteral(R"(notepad.exe c:\install\EULA.TXT)")
                                     << QStringList { "notepad.exe", R"(c:\install\EULA.TXT)" };
    QTest::newRow("blank-runs-and-tabs")
        << QStringLiteral(" \t p \t a   b\t") << QStringList { "p", "a", "b" };
    QTest::newRow("empty") << QString() << QStringList {};
    QTest::newRow("only-blanks") << QStringLiteral("  \t ") << QStringList {};

    // The program name: quotes group, backslashes are never escapes.
    QTest::newRow("quoted-program-with-spaces") << QStringLiteral(
        R"("c:\Program Files\x.exe" /q)") << QStringList { R"(c:\Program Files\x.exe)", "/q" };
    // In the program name a backslash is not an escape. The quote after "dir\" closes the quoted
    // part, so the name ends in a backslash and x and y become separate words.
    QTest::newRow("program-backslash-before-quote")
        << QStringLiteral(R"("c:\dir\"x y)") << QStringList { R"(c:\dir\)", "x", "y" };

    // Arguments.
    QTest::newRow("quoted-argument")
        << QStringLiteral(R"(p "a b" c)") << QStringList { "p", "a b", "c" };
    QTest::newRow("quotes-inside-a-word")
        << QStringLiteral(R"(p a"b c"d)") << QStringList { "p", "ab cd" };
    QTest::newRow("escaped-quote") << QStringLiteral(R"(p \"a\")") << QStringList { "p", R"("a")" };
    // Four backslashes before a quote become two, and the quote then opens quoting, so "b c" stays
    // in the same word.
    QTest::newRow("even-backslashes-then-quote")
        << QStringLiteral(R"(p a\\\\"b c")") << QStringList { "p", R"(a\\b c)" };
    // Three backslashes before a quote give one backslash and a literal quote, and quoting does
    // not start.
    QTest::newRow("odd-backslashes-then-quote")
        << QStringLiteral(R"(p a\\\"b)") << QStringList { "p", R"(a\"b)" };
    QTest::newRow("backslashes-elsewhere-are-plain")
        << QStringLiteral(R"(p c:\\x\y\)") << QStringList { "p", R"(c:\\x\y\)" };
    // Inside quotes, a doubled quote gives one literal quote and quoting continues.
    QTest::newRow("doubled-quote-inside-quotes")
        << QStringLiteral(R"(p "a""b c")") << QStringList { "p", R"(a"b c)" };
    QTest::newRow("empty-argument") << QStringLiteral(R"(p "" x)") << QStringList { "p", "", "x" };
    // An unclosed quote runs to the end of the line and keeps the inner spaces.
    QTest::newRow("unclosed-quote") << QStringLiteral(R"(p "a  b)") << QStringList { "p", "a  b" };
    QTest::newRow("accented-text") << QStringLiteral(R"(p "Instalación de Tarvel")")
                                   << QStringList { "p", "Instalación de Tarvel" };
}

void TestCommandLine::splitsByWindowsRules()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, words);
    QCOMPARE(splitWindowsCommandLine(commandLine), words);
}

void TestCommandLine::becomesNativeCommand_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("searchPath"); // folders separated by ':'
    QTest::addColumn<QString>("program"); // empty: cannot be started
    QTest::addColumn<QStringList>("arguments");

    // The text viewer.
    QTest::newRow("viewer-on-path-gets-licence-file")
        << R"(notepad.exe c:\install\EULA.TXT)"
        << "%E:%V:%W:%O"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    // Program names are matched without regard to case.
    QTest::newRow("viewer-name-any-case")
        << R"(NOTEPAD.EXE c:\install\EULA.TXT)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    QTest::newRow("drive-path-matched-without-case")
        << R"(notepad.exe C:\INSTALL\eula.txt)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    // "." and ".." are resolved, mixed slashes are accepted, and each part is matched without case
    // to the name the file really has.
    QTest::newRow("forward-slashes-and-dot-dot")
        << R"(notepad.exe c:/tools/../Install/./eula.TXT)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    // With no notepad.exe on the path, the desktop opener xdg-open shows the file instead.
    QTest::newRow("viewer-missing-opens-with-desktop-viewer")
        << R"(notepad.exe c:\install\EULA.TXT)"
        << "%E:%W:%O"
        << "%O/xdg-open" << QStringList { "%C/install/EULA.TXT" };
    QTest::newRow("viewer-file-name-with-spaces")
        << R"(notepad.exe c:\Program Files\Vorda\LEEME.TXT)"
        << "%O"
        << "%O/xdg-open" << QStringList { "%C/Program Files/Vorda/LEEME.TXT" };
    // When wine is the only choice, it gets the original words unchanged, not native paths.
    QTest::newRow("viewer-missing-without-opener-uses-wine")
        << R"(notepad.exe c:\install\EULA.TXT)"
        << "%W"
        << "%W/wine" << QStringList { "notepad.exe", R"(c:\install\EULA.TXT)" };
    // With no viewer, opener or wine on the path, nothing can be started.
    QTest::newRow("viewer-missing-without-anything") << R"(notepad.exe c:\install\EULA.TXT)"
                                                     << "%E"
                                                     << "" << QStringList {};
    QTest::newRow("viewer-without-file-and-no-wine") << "notepad.exe"
                                                     << "%O"
                                                     << "" << QStringList {};

    // The copier and other DOS and Windows programs.
    QTest::newRow("copier-through-wine") << R"(c:\install\install.com)"
                                         << "%E:%W"
                                         << "%W/wine" << QStringList { "%C/install/install.com" };
    QTest::newRow("copier-any-case") << R"(C:\Install\INSTALL.COM)"
                                     << "%W"
                                     << "%W/wine" << QStringList { "%C/install/install.com" };
    QTest::newRow("copier-without-wine") << R"(c:\install\install.com)"
                                         << "%E:%O:%V"
                                         << "" << QStringList {};
    QTest::newRow("copier-missing") << R"(c:\install\instalar.com)"
                                    << "%W"
                                    << "" << QStringList {};
    // The program's path is resolved to its real name on disk, but the arguments of a Windows
    // program stay as written, since wine reads drive paths itself.
    QTest::newRow("windows-program-keeps-arguments-as-written")
        << R"("c:\program files\vorda\SETUP.EXE" /q c:\install\eula.txt)"
        << "%W"
        << "%W/wine"
        << QStringList { "%C/Program Files/Vorda/setup.exe", "/q", R"(c:\install\eula.txt)" };
    // A run bit alone does not make a program native: a DOS image still goes through wine.
    QTest::newRow("run-bit-without-native-image-uses-wine")
        << R"(c:\tools\dos.com)"
        << "%W"
        << "%W/wine" << QStringList { "%C/tools/dos.com" };
    // A script without its run bit cannot start directly, so it goes through wine.
    QTest::newRow("script-without-run-bit-uses-wine")
        << R"(c:\tools\parado.sh)"
        << "%W"
        << "%W/wine" << QStringList { "%C/tools/parado.sh" };

    // Native programs in the prefix start directly, with files for their drive paths.
    QTest::newRow("native-script-starts-directly")
        << R"(c:\TOOLS\copiar.sh c:\install\eula.txt /s "a b")"
        << "%E"
        << "%C/tools/copiar.sh" << QStringList { "%C/install/EULA.TXT", "/s", "a b" };

    // Names and paths that lead nowhere.
    QTest::newRow("bare-name-not-on-path") << R"(install.com)"
                                           << "%W:%O:%V"
                                           << "" << QStringList {};
    QTest::newRow("empty-command-line") << ""
                                        << "%W:%O:%V"
                                        << "" << QStringList {};
    QTest::newRow("empty-quoted-program") << R"("" c:\install\EULA.TXT)"
                                          << "%W:%O:%V"
                                          << "" << QStringList {};
    QTest::newRow("drive-folder-only") << R"(c:\)"
                                       << "%W"
                                       << "" << QStringList {};
}

void TestCommandLine::becomesNativeCommand()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, searchPath);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const CommandLinePlan plan = nativeCommandFor(commandLine, fixtureEnvironment(searchPath));
    if (program.isEmpty()) {
        // Only the absence of a command is checked here; the message shows the program that was
        // planned anyway.
        QVERIFY2(!plan.command, plan.command ? plan.command->program.constData() : "");
        return;
    }
    QVERIFY(plan.command);
    QVERIFY(!plan.missingFile);
    // Arguments such as "/q" or a drive path contain no placeholder, so fixturePath leaves them as
    // they are, only encoded.
    QCOMPARE(plan.command->program, fixturePath(program));
    QList<QByteArray> expected;
    for (const QString &argument : arguments)
        expected << fixturePath(argument);
    QCOMPARE(plan.command->arguments, expected);
}

void TestCommandLine::prefixDefaultsToHomeWine()
{
    CommandLineEnvironment environment;
    environment.homeDirectory = "/home/ana";
    // With no prefix set, the prefix is ~/.wine. The drive letter is lowered, backslashes become
    // slashes, and the file's own case is kept because nothing is looked up on disk here.
    QCOMPARE(nativePathOf(QStringLiteral(R"(C:\install\EULA.TXT)"), environment),
        QByteArray("/home/ana/.wine/dosdevices/c:/install/EULA.TXT"));
    // A trailing slash on the prefix does not double the slash in the result.
    environment.winePrefix = "/srv/prefijo/";
    QCOMPARE(
        nativePathOf(QStringLiteral("d:"), environment), QByteArray("/srv/prefijo/dosdevices/d:"));
}

// A licence or copier that is not there is not handed to a program (the desktop's viewer shows
// nothing for a missing file, and the question after it would ask about a licence never seen):
// the command line is not started, and the file it names is told, as written and as looked for.
void TestCommandLine::missingLicenceOrCopierIsReported_data()
{
    QTest::addColumn<QString>("prefix"); // the Wine prefix; empty: ~/.wine in %R/home
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("searchPath");
    QTest::addColumn<QString>("drivePath");
    QTest::addColumn<QString>("nativePath");

    // Missing files in the fixture prefix, whichever program would have opened them.
    QTest::newRow("licence-missing-for-desktop-viewer") << "%R/prefix"
                                                        << R"(notepad.exe c:\install\LICENCIA.TXT)"
                                                        << "%E:%O:%W"
                                                        << R"(c:\install\LICENCIA.TXT)"
                                                        << "%C/install/LICENCIA.TXT";
    // "INSTALL" is matched to the existing install folder, while the parts from "Falta" on, which
    // are not found, keep their case as written.
    QTest::newRow("licence-missing-for-viewer-on-path-parts-kept-as-written")
        << "%R/prefix"
        << R"(notepad.exe c:\INSTALL\Falta\LEEME.TXT)"
        << "%V"
        << R"(c:\INSTALL\Falta\LEEME.TXT)"
        << "%C/install/Falta/LEEME.TXT";
    QTest::newRow("licence-missing-for-wine-notepad") << "%R/prefix"
                                                      << R"(notepad.exe c:\install\LICENCIA.TXT)"
                                                      << "%W"
                                                      << R"(c:\install\LICENCIA.TXT)"
                                                      << "%C/install/LICENCIA.TXT";
    QTest::newRow("licence-missing-and-no-viewer") << "%R/prefix"
                                                   << R"(notepad.exe c:\install\LICENCIA.TXT)"
                                                   << "%E"
                                                   << R"(c:\install\LICENCIA.TXT)"
                                                   << "%C/install/LICENCIA.TXT";
    QTest::newRow("copier-missing") << "%R/prefix"
                                    << R"(c:\install\instalar.com)"
                                    << "%W"
                                    << R"(c:\install\instalar.com)"
                                    << "%C/install/instalar.com";
    // The first argument file exists, so the missing second one is the file reported.
    QTest::newRow("argument-file-missing-for-native-program")
        << "%R/prefix"
        << R"(c:\tools\copiar.sh c:\install\eula.txt c:\falta.txt)"
        << "%E"
        << R"(c:\falta.txt)"
        << "%C/falta.txt";

    // The wizard's own command lines where there is no prefix to find them in.
    QTest::newRow("licence-without-prefix") << "%R/sin-prefijo" << Viewer << "%O"
                                            << R"(c:\install\EULA.TXT)"
                                            << "%R/sin-prefijo/dosdevices/c:/install/EULA.TXT";
    // The copier's command line is just a path, so the drive path reported is the whole line.
    QTest::newRow("copier-without-prefix") << "%R/sin-prefijo" << Copier << "%W" << Copier
                                           << "%R/sin-prefijo/dosdevices/c:/install/install.com";
    // An empty prefix falls back to the home folder's .wine, which the fixture never creates.
    QTest::newRow("licence-without-home-wine") << "" << Viewer << "%O"
                                               << R"(c:\install\EULA.TXT)"
                                               << "%R/home/.wine/dosdevices/c:/install/EULA.TXT";
    QTest::newRow("licence-with-dangling-drive") << "%R/colgado" << Viewer << "%O"
                                                 << R"(c:\install\EULA.TXT)"
                                                 << "%R/colgado/dosdevices/c:/install/EULA.TXT";
    QTest::newRow("copier-with-dangling-drive") << "%R/colgado" << Copier << "%W" << Copier
                                                << "%R/colgado/dosdevices/c:/install/install.com";
}

void TestCommandLine::missingLicenceOrCopierIsReported()
{
    QFETCH(QString, prefix);
    QFETCH(QString, commandLine);
    QFETCH(QString, searchPath);
    QFETCH(QString, drivePath);
    QFETCH(QString, nativePath);

    CommandLineEnvironment environment = fixtureEnvironment(searchPath);
    // An empty prefix is passed as a null QByteArray, which makes the planner use the home folder.
    environment.winePrefix = prefix.isEmpty() ? QByteArray() : fixturePath(prefix);
    environment.homeDirectory = fixturePath(QStringLiteral("%R/home"));

    const CommandLinePlan plan = nativeCommandFor(commandLine, environment);
    QVERIFY2(!plan.command, plan.command ? plan.command->program.constData() : "");
    QVERIFY(plan.missingFile);
    QCOMPARE(plan.missingFile->drivePath, drivePath);
    QCOMPARE(plan.missingFile->nativePath, fixturePath(nativePath));
}

// A prefix or home folder whose name is not valid UTF-8 is found by its bytes, and its files
// reach the started program as those bytes.
void TestCommandLine::prefixNamedByBytes_data()
{
    QTest::addColumn<bool>("throughHome"); // the prefix is ~/.wine rather than $WINEPREFIX
    QTest::newRow("wine-prefix-not-utf8") << false;
    QTest::newRow("home-not-utf8") << true;
}

void TestCommandLine::prefixNamedByBytes()
{
    QFETCH(bool, throughHome);
    // "prefijo" with its i in Latin-1 (0xED): no valid UTF-8 sequence starts that way here.
    const QByteArray folder = fixturePath(QStringLiteral("%R/")) + "pref\xedjo";
    // Checks that the name really is invalid UTF-8: decoding it gives a replacement character.
    QVERIFY(QString::fromUtf8(folder).contains(QChar::ReplacementCharacter));
    // In the home case the folder is the home directory, and the prefix is its .wine.
    const QByteArray prefix = throughHome ? folder + "/.wine" : folder;
    const QByteArray c = prefix + "/dosdevices/c:";
    QVERIFY(writeFile(c + "/install/EULA.TXT", "Licencia\n", false));
    // Here install.com is a runnable script, so it starts directly rather than through wine.
    QVERIFY(writeFile(c + "/install/install.com", Script, true));

    // The path holds xdg-open but no wine, so the copier can only be planned as a native start.
    CommandLineEnvironment environment = fixtureEnvironment(QStringLiteral("%E:%O"));
    environment.winePrefix = throughHome ? QByteArray() : folder;
    environment.homeDirectory = throughHome ? folder : fixturePath(QStringLiteral("%R/home"));

    const CommandLinePlan viewer = nativeCommandFor(Viewer, environment);
    QVERIFY(viewer.command);
    QCOMPARE(viewer.command->program, fixturePath(QStringLiteral("%O/xdg-open")));
    QCOMPARE(viewer.command->arguments, QList<QByteArray> { c + "/install/EULA.TXT" });

    const CommandLinePlan copier = nativeCommandFor(Copier, environment);
    QVERIFY(copier.command);
    QCOMPARE(copier.command->program, c + "/install/install.com");
    QVERIFY(copier.command->arguments.isEmpty());
}

void TestCommandLine::environmentIsReadAsBytes()
{
    // Each value holds a byte that is not valid UTF-8, so any text decoding would change it.
    const QByteArray prefix = "/srv/pref\xedjo";
    const QByteArray home = "/home/Jos\xe9";
    const QByteArray bin = "/opt/programas-\xff/bin";
    const EnvironmentGuard winePrefix("WINEPREFIX", prefix);
    const EnvironmentGuard homeFolder("HOME", home);
    // The empty entry between the two colons is dropped, as the expected list shows.
    const EnvironmentGuard path("PATH", bin + "::/usr/bin");
    // The guards are in force here and undo their changes in reverse order when the test returns.
    const CommandLineEnvironment environment = CommandLineEnvironment::current();
    QCOMPARE(environment.winePrefix, prefix);
    QCOMPARE(environment.homeDirectory, home);
    QCOMPARE(environment.searchPath, (QList<QByteArray> { bin, "/usr/bin" }));
    QCOMPARE(environment.currentDirectory, QFile::encodeName(QDir::currentPath()));
}

void TestCommandLine::cannotStartMessageNamesTheMissingFile()
{
    QCOMPARE(cannotStartMessage(Copier),
        QStringLiteral("No se pudo iniciar el programa:\n\nc:\\install\\install.com"));
    // The drive path as written in the command line, then the native path where it was looked for.
    const MissingFile licence { QStringLiteral(R"(c:\install\EULA.TXT)"),
        "/home/ana/.wine/dosdevices/c:/install/EULA.TXT" };
    QCOMPARE(cannotStartMessage(Viewer, licence),
        QStringLiteral("No se pudo iniciar el programa:\n\nnotepad.exe c:\\install\\EULA.TXT\n\n"
                       "No se encuentra el archivo c:\\install\\EULA.TXT\n"
                       "(/home/ana/.wine/dosdevices/c:/install/EULA.TXT)"));
}

// The started program gets its path and arguments byte for byte, and is not left our child.
void TestCommandLine::startsDetachedWithPathsAsBytes()
{
    // The folder and log names hold bytes that are not UTF-8, to show they reach the program
    // unchanged.
    const QByteArray folder = fixturePath(QStringLiteral("%R/")) + "arranque-\xff";
    const QByteArray program = folder + "/anotar.sh";
    const QByteArray log = folder + "/registro-\xe9.log";
    // The script writes its $0 and arguments to "$1.tmp" and then renames it. The log therefore
    // appears only when complete, and the wait below never reads a half-written file.
    QVERIFY(writeFile(program,
        "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" >\"$1.tmp\"\n"
        "mv \"$1.tmp\" \"$1\"\n",
        true));
    QVERIFY(startDetached(NativeCommand { program, { log, "dos palabras", "c:\\install" } }));
    // The program runs detached, so the test polls for its log for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(fsPath(log)), 10000);
    std::ifstream file(fsPath(log), std::ios::binary);
    const std::string written { std::istreambuf_iterator<char>(file), {} };
    // The first line is $0, the program path, byte for byte, followed by each argument on its own
    // line.
    QCOMPARE(
        QByteArray::fromStdString(written), program + '\n' + log + "\ndos palabras\nc:\\install\n");
    // errno is cleared so that the check reads the value set by this waitpid. A result of -1 with
    // ECHILD means the test process has no children, so the started program is not its child.
    errno = 0;
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);
}

void TestCommandLine::startFailureIsReturned()
{
    const QByteArray notRunnable = fixturePath(QStringLiteral("%R/no-ejecutable.sh"));
    QVERIFY(writeFile(notRunnable, Script, false));
    // Starting fails both for a file without its run bit and for a file that does not exist.
    QVERIFY(!startDetached(NativeCommand { notRunnable, {} }));
    QVERIFY(!startDetached(NativeCommand { fixturePath(QStringLiteral("%R/no-existe")), {} }));
    // Failed starts must not leave a child process behind either.
    errno = 0;
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
