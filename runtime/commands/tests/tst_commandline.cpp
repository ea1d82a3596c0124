// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "commands/commandplan.h"
#include "commands/drivepaths.h"
#include "commands/commandfailures.h"
#include "commands/windowscommandline.h"
#include "environmentguard.h"
#include "scratchfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;
#endif

namespace {

const QString Viewer = QStringLiteral(R"(notepad.exe c:\install\EULA.TXT)");
const QString Copier = QStringLiteral(R"(c:\install\install.com)");

#ifdef Q_OS_UNIX
const QByteArray Script = "#!/bin/sh\nexit 0\n";

// A plan on one line, paths as text, so a table row shows it whole: "run PROGRAM | ARGUMENT…",
// or why it cannot start ("missing WRITTEN at PATH", "no-wine PATH", "no-viewer"…).
QString describe(const CommandLinePlan &plan)
{
    if (const auto *command = std::get_if<NativeCommand>(&plan)) {
        QStringList words { QStringLiteral("run"), QFile::decodeName(command->program) };
        for (const QByteArray &argument : command->arguments)
            words << QFile::decodeName(argument);
        return words.join(QLatin1String(" | ")).replace(QLatin1String("run | "), "run ");
    }
    const StartFailure &failure = std::get<StartFailure>(plan);
    if (const auto *missing = std::get_if<MissingFile>(&failure)) {
        return QStringLiteral("%1 %2 at %3")
            .arg(missing->notAFile ? "not-a-file" : "missing", missing->written,
                QFile::decodeName(missing->nativePath));
    }
    if (const auto *notOnPath = std::get_if<NotOnPath>(&failure))
        return QStringLiteral("not-on-path ") + notOnPath->name;
    if (const auto *notExecutable = std::get_if<NotExecutable>(&failure)) {
        const char *reasons[] = { "no-run-bit", "not-a-program", "no-wine", "system-error" };
        return QStringLiteral("%1 %2").arg(reasons[static_cast<int>(notExecutable->reason)],
            QFile::decodeName(notExecutable->path));
    }
    return QStringLiteral("no-viewer");
}
#endif

} // namespace

Q_DECLARE_METATYPE(StartFailure)
Q_DECLARE_METATYPE(CommandEnd)

// Windows command lines: how they split into words, and the warnings of a program that could
// not start or that failed; on Linux, how they are carried out, against a fixture Wine prefix and
// fixture PATH folders in a temporary directory.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void splitsByWindowsRules_data();
    void splitsByWindowsRules();
    void cannotStartMessageSaysWhy_data();
    void cannotStartMessageSaysWhy();
    void commandFailedMessageNamesStatus_data();
    void commandFailedMessageNamesStatus();
#ifdef Q_OS_UNIX
    void initTestCase();
    void cleanupTestCase();
    void choosesHowToRun_data();
    void choosesHowToRun();
    void prefixDefaultsToHomeWine();
    void pathsHandedOverAreAbsolute_data();
    void pathsHandedOverAreAbsolute();
    void prefixNamedByBytes_data();
    void prefixNamedByBytes();
    void environmentIsReadAsBytes();

private:
    QString fixture(const QString &text) const;
    QByteArray fixturePath(const QString &text) const
    {
        return QFile::encodeName(fixture(text));
    }
    CommandLineEnvironment fixtureEnvironment(const QString &searchPath) const;

    // Made as the test starts: listing the functions (-functions) makes none.
    std::optional<QTemporaryDir> m_root;
#endif
};

#ifdef Q_OS_UNIX
void TestCommandLine::initTestCase()
{
    m_root.emplace();
    QVERIFY(m_root->isValid());
    const QByteArray c = fixturePath(QStringLiteral("%C"));
    const QByteArray dosImage = QByteArray("MZ") + QByteArray(62, '\0');
    QVERIFY(writeFile(c + "/install/EULA.TXT", "Licencia\n", false));
    QVERIFY(writeFile(c + "/install/install.com", dosImage, false));
    QVERIFY(writeFile(c + "/Program Files/Vorda/setup.exe", dosImage, false));
    QVERIFY(writeFile(c + "/Program Files/Vorda/LEEME.TXT", "Léame\n", false));
    QVERIFY(writeFile(c + "/tools/copiar.sh", Script, true));
    QVERIFY(writeFile(c + "/tools/dos.com", dosImage, true)); // run bit, yet no native image
    QVERIFY(writeFile(c + "/tools/parado.sh", Script, false)); // a script without run bit
    // Licences that are there but are no file: a folder and a pipe.
    QVERIFY(QDir().mkpath(fixture(QStringLiteral("%C/install/Carpeta.TXT"))));
    QCOMPARE(::mkfifo(c + "/install/tuberia.txt", 0600), 0);
    // A file whose relative name reads like an option, in the current directory.
    QVERIFY(writeFile(fixturePath(QStringLiteral("%R/-n.txt")), "Licencia\n", false));
    // PATH folders: one with wine, one with xdg-open, one with a stand-in notepad.exe.
    QVERIFY(writeFile(fixturePath(QStringLiteral("%W/wine")), Script, true));
    QVERIFY(writeFile(fixturePath(QStringLiteral("%O/xdg-open")), Script, true));
    QVERIFY(writeFile(fixturePath(QStringLiteral("%V/notepad.exe")), Script, true));
    QVERIFY(QDir().mkpath(fixture(QStringLiteral("%E"))));
    // A prefix whose c: is a link to a folder that is gone, as a removed drive leaves it.
    const QByteArray dangling = fixturePath(QStringLiteral("%R/colgado/dosdevices"));
    QVERIFY(QDir().mkpath(QFile::decodeName(dangling)));
    std::error_code error;
    fs::create_directory_symlink(
        fsPath(fixturePath(QStringLiteral("%R/desaparecido"))), fsPath(dangling + "/c:"), error);
    QVERIFY2(!error, error.message().c_str());
}

void TestCommandLine::cleanupTestCase()
{
    // QTemporaryDir takes names as text and cannot remove a folder whose name is not UTF-8.
    std::error_code error;
    fs::remove_all(fsPath(fixturePath(QStringLiteral("%R"))), error);
    QVERIFY2(!error, error.message().c_str());
}

// %C is the c: drive folder of the fixture prefix; %W, %O, %V, %E are the PATH folders with
// wine, xdg-open, notepad.exe and nothing; %R is the temporary folder itself.
QString TestCommandLine::fixture(const QString &text) const
{
    QString result = text;
    result.replace(QLatin1String("%C"), m_root->filePath(QStringLiteral("prefix/dosdevices/c:")));
    result.replace(QLatin1String("%W"), m_root->filePath(QStringLiteral("wine")));
    result.replace(QLatin1String("%O"), m_root->filePath(QStringLiteral("open")));
    result.replace(QLatin1String("%V"), m_root->filePath(QStringLiteral("viewer")));
    result.replace(QLatin1String("%E"), m_root->filePath(QStringLiteral("empty")));
    result.replace(QLatin1String("%R"), m_root->path());
    return result;
}

// The fixture prefix, with the PATH folders given as "%E:%W".
CommandLineEnvironment TestCommandLine::fixtureEnvironment(const QString &searchPath) const
{
    CommandLineEnvironment environment;
    environment.winePrefix = fixturePath(QStringLiteral("%R/prefix"));
    environment.homeDirectory = fixturePath(QStringLiteral("%R/home"));
    for (const QString &folder : searchPath.split(u':'))
        environment.searchPath << fixturePath(folder);
    environment.currentDirectory = fixturePath(QStringLiteral("%R"));
    return environment;
}
#endif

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
    QTest::newRow("program-backslash-before-quote")
        << QStringLiteral(R"("c:\dir\"x y)") << QStringList { R"(c:\dir\)", "x", "y" };

    // Arguments.
    QTest::newRow("quoted-argument")
        << QStringLiteral(R"(p "a b" c)") << QStringList { "p", "a b", "c" };
    QTest::newRow("quotes-inside-a-word")
        << QStringLiteral(R"(p a"b c"d)") << QStringList { "p", "ab cd" };
    QTest::newRow("escaped-quote") << QStringLiteral(R"(p \"a\")") << QStringList { "p", R"("a")" };
    QTest::newRow("even-backslashes-then-quote")
        << QStringLiteral(R"(p a\\\\"b c")") << QStringList { "p", R"(a\\b c)" };
    QTest::newRow("odd-backslashes-then-quote")
        << QStringLiteral(R"(p a\\\"b)") << QStringList { "p", R"(a\"b)" };
    QTest::newRow("backslashes-elsewhere-are-plain")
        << QStringLiteral(R"(p c:\\x\y\)") << QStringList { "p", R"(c:\\x\y\)" };
    QTest::newRow("doubled-quote-inside-quotes")
        << QStringLiteral(R"(p "a""b c")") << QStringList { "p", R"(a"b c)" };
    QTest::newRow("empty-argument") << QStringLiteral(R"(p "" x)") << QStringList { "p", "", "x" };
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

#ifdef Q_OS_UNIX
// What a command line comes to: the command that carries it out, or why it cannot start. A
// licence or copier that is not there is not handed to a program (the desktop's viewer shows
// nothing for a missing file, and the question after it would ask about a licence never seen).
void TestCommandLine::choosesHowToRun_data()
{
    QTest::addColumn<QString>("prefix"); // the Wine prefix; empty: ~/.wine in %R/home
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("searchPath"); // folders separated by ':'
    QTest::addColumn<QString>("plan"); // as describe() writes it

    const QString prefix = QStringLiteral("%R/prefix");
    const auto row = [&](const char *tag, const QString &commandLine, const QString &searchPath,
                         const QString &plan) {
        QTest::newRow(tag) << prefix << commandLine << searchPath << plan;
    };

    // The text viewer.
    row("viewer-on-path-gets-licence-file", R"(notepad.exe c:\install\EULA.TXT)", "%E:%V:%W:%O",
        "run %V/notepad.exe | %C/install/EULA.TXT");
    row("viewer-name-any-case", R"(NOTEPAD.EXE c:\install\EULA.TXT)", "%V",
        "run %V/notepad.exe | %C/install/EULA.TXT");
    row("drive-path-matched-without-case", R"(notepad.exe C:\INSTALL\eula.txt)", "%V",
        "run %V/notepad.exe | %C/install/EULA.TXT");
    row("forward-slashes-and-dot-dot", R"(notepad.exe c:/tools/../Install/./eula.TXT)", "%V",
        "run %V/notepad.exe | %C/install/EULA.TXT");
    row("viewer-missing-opens-with-desktop-viewer", R"(notepad.exe c:\install\EULA.TXT)",
        "%E:%W:%O", "run %O/xdg-open | %C/install/EULA.TXT");
    row("viewer-file-name-with-spaces", R"(notepad.exe c:\Program Files\Vorda\LEEME.TXT)", "%O",
        "run %O/xdg-open | %C/Program Files/Vorda/LEEME.TXT");
    row("viewer-relative-file-made-absolute", "notepad.exe -n.txt", "%O",
        "run %O/xdg-open | %R/-n.txt");
    row("viewer-missing-without-opener-uses-wine", R"(notepad.exe c:\install\EULA.TXT)", "%W",
        R"(run %W/wine | notepad.exe | c:\install\EULA.TXT)");
    row("viewer-missing-without-anything", R"(notepad.exe c:\install\EULA.TXT)", "%E", "no-viewer");
    row("viewer-without-file-and-no-wine", "notepad.exe", "%O", "no-viewer");

    // The licence must be a file: a folder or a pipe is reported as a missing licence.
    row("licence-is-a-folder", R"(notepad.exe c:\install\carpeta.txt)", "%O",
        R"(not-a-file c:\install\carpeta.txt at %C/install/Carpeta.TXT)");
    row("licence-is-a-pipe", R"(notepad.exe c:\install\tuberia.txt)", "%V",
        R"(not-a-file c:\install\tuberia.txt at %C/install/tuberia.txt)");
    row("licence-is-a-folder-for-wine-notepad", R"(notepad.exe c:\install)", "%W",
        R"(not-a-file c:\install at %C/install)");

    // Missing files, whichever program would have opened them; from the first missing part
    // on, the parts are kept as written.
    row("licence-missing-for-desktop-viewer", R"(notepad.exe c:\install\LICENCIA.TXT)", "%E:%O:%W",
        R"(missing c:\install\LICENCIA.TXT at %C/install/LICENCIA.TXT)");
    row("licence-missing-parts-kept-as-written", R"(notepad.exe c:\INSTALL\Falta\LEEME.TXT)", "%V",
        R"(missing c:\INSTALL\Falta\LEEME.TXT at %C/install/Falta/LEEME.TXT)");
    row("licence-missing-and-no-viewer", R"(notepad.exe c:\install\LICENCIA.TXT)", "%E",
        R"(missing c:\install\LICENCIA.TXT at %C/install/LICENCIA.TXT)");
    row("copier-missing", R"(c:\install\instalar.com)", "%W",
        R"(missing c:\install\instalar.com at %C/install/instalar.com)");
    row("argument-file-missing-for-native-program",
        R"(c:\tools\copiar.sh c:\install\eula.txt c:\falta.txt)", "%E",
        R"(missing c:\falta.txt at %C/falta.txt)");
    row("relative-program-missing", R"(tools\falta.exe)", "%W",
        R"(missing tools\falta.exe at %R/tools/falta.exe)");

    // The copier and other DOS and Windows programs.
    row("copier-through-wine", R"(c:\install\install.com)", "%E:%W",
        "run %W/wine | %C/install/install.com");
    row("copier-any-case", R"(C:\Install\INSTALL.COM)", "%W",
        "run %W/wine | %C/install/install.com");
    row("copier-without-wine", R"(c:\install\install.com)", "%E:%O:%V",
        "no-wine %C/install/install.com");
    row("windows-program-keeps-arguments-as-written",
        R"("c:\program files\vorda\SETUP.EXE" /q c:\install\eula.txt)", "%W",
        R"(run %W/wine | %C/Program Files/Vorda/setup.exe | /q | c:\install\eula.txt)");
    row("run-bit-without-native-image-uses-wine", R"(c:\tools\dos.com)", "%W",
        "run %W/wine | %C/tools/dos.com");

    // Native programs in the prefix start directly, with files for their drive paths; without
    // the run bit they are not handed to wine, which cannot run them either.
    row("native-script-starts-directly", R"(c:\TOOLS\copiar.sh c:\install\eula.txt /s "a b")", "%E",
        "run %C/tools/copiar.sh | %C/install/EULA.TXT | /s | a b");
    row("script-without-run-bit", R"(c:\tools\parado.sh)", "%W", "no-run-bit %C/tools/parado.sh");

    // Names and paths that lead to no program.
    row("bare-name-not-on-path", "install.com", "%W:%O:%V", "not-on-path install.com");
    row("empty-command-line", "", "%W:%O:%V", "not-on-path ");
    row("empty-quoted-program", R"("" c:\install\EULA.TXT)", "%W:%O:%V", "not-on-path ");
    row("drive-folder-only", R"(c:\)", "%W", "not-a-program %C");

    // The wizard's own command lines where there is no prefix to find them in.
    const QString viewer = R"(missing c:\install\EULA.TXT at %1/dosdevices/c:/install/EULA.TXT)";
    const QString copier
        = R"(missing c:\install\install.com at %1/dosdevices/c:/install/install.com)";
    QTest::newRow("licence-without-prefix")
        << "%R/sin-prefijo" << Viewer << "%O" << viewer.arg("%R/sin-prefijo");
    QTest::newRow("copier-without-prefix")
        << "%R/sin-prefijo" << Copier << "%W" << copier.arg("%R/sin-prefijo");
    QTest::newRow("licence-without-home-wine")
        << "" << Viewer << "%O" << viewer.arg("%R/home/.wine");
    QTest::newRow("licence-with-dangling-drive")
        << "%R/colgado" << Viewer << "%O" << viewer.arg("%R/colgado");
    QTest::newRow("copier-with-dangling-drive")
        << "%R/colgado" << Copier << "%W" << copier.arg("%R/colgado");
}

void TestCommandLine::choosesHowToRun()
{
    QFETCH(QString, prefix);
    QFETCH(QString, commandLine);
    QFETCH(QString, searchPath);
    QFETCH(QString, plan);

    CommandLineEnvironment environment = fixtureEnvironment(searchPath);
    environment.winePrefix = prefix.isEmpty() ? QByteArray() : fixturePath(prefix);
    QCOMPARE(describe(nativeCommandFor(commandLine, environment)), fixture(plan));
}

void TestCommandLine::prefixDefaultsToHomeWine()
{
    CommandLineEnvironment environment;
    environment.homeDirectory = "/home/ana";
    QCOMPARE(nativePathOf(QStringLiteral(R"(C:\install\EULA.TXT)"), environment),
        QByteArray("/home/ana/.wine/dosdevices/c:/install/EULA.TXT"));
    environment.winePrefix = "/srv/prefijo/";
    QCOMPARE(
        nativePathOf(QStringLiteral("d:"), environment), QByteArray("/srv/prefijo/dosdevices/d:"));
}

// A relative prefix or home folder ("-n/.wine") is taken against the current directory, so a
// started program is never handed a path that reads as an option.
void TestCommandLine::pathsHandedOverAreAbsolute_data()
{
    QTest::addColumn<QByteArray>("winePrefix");
    QTest::addColumn<QByteArray>("homeDirectory");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("searchPath");
    QTest::addColumn<QString>("plan");

    QTest::newRow("relative-prefix-to-desktop-viewer")
        << QByteArray("-n/.wine") << QByteArray("/home/ana") << Viewer << "%O"
        << "run %O/xdg-open | %R/-n/.wine/dosdevices/c:/install/EULA.TXT";
    QTest::newRow("relative-prefix-to-notepad-on-path")
        << QByteArray("./-n/.wine") << QByteArray("/home/ana") << Viewer << "%V"
        << "run %V/notepad.exe | %R/-n/.wine/dosdevices/c:/install/EULA.TXT";
    QTest::newRow("relative-prefix-copier-through-wine")
        << QByteArray("-n/.wine") << QByteArray("/home/ana") << Copier << "%W"
        << "run %W/wine | %R/-n/.wine/dosdevices/c:/install/install.com";
    QTest::newRow("relative-home")
        << QByteArray() << QByteArray("-n") << Viewer << "%O"
        << "run %O/xdg-open | %R/-n/.wine/dosdevices/c:/install/EULA.TXT";
    QTest::newRow("relative-path-folder")
        << QByteArray("-n/.wine") << QByteArray("/home/ana") << Viewer << "open"
        << "run %O/xdg-open | %R/-n/.wine/dosdevices/c:/install/EULA.TXT";
}

void TestCommandLine::pathsHandedOverAreAbsolute()
{
    QFETCH(QByteArray, winePrefix);
    QFETCH(QByteArray, homeDirectory);
    QFETCH(QString, commandLine);
    QFETCH(QString, searchPath);
    QFETCH(QString, plan);

    const QByteArray drive = fixturePath(QStringLiteral("%R/-n/.wine/dosdevices/c:/install"));
    QVERIFY(writeFile(drive + "/EULA.TXT", "Licencia\n", false));
    QVERIFY(writeFile(drive + "/install.com", "MZ", false));

    CommandLineEnvironment environment;
    environment.winePrefix = winePrefix;
    environment.homeDirectory = homeDirectory;
    environment.currentDirectory = fixturePath(QStringLiteral("%R"));
    // A PATH folder given relative to the current directory is still found, and made absolute.
    environment.searchPath << (searchPath.startsWith(u'%') ? fixturePath(searchPath)
                                                           : QFile::encodeName(searchPath));
    const CommandLinePlan planned = nativeCommandFor(commandLine, environment);
    QCOMPARE(describe(planned), fixture(plan));
    const auto *command = std::get_if<NativeCommand>(&planned);
    QVERIFY(command);
    QVERIFY(command->program.startsWith('/'));
    for (const QByteArray &argument : command->arguments)
        QVERIFY2(!argument.startsWith('-'), argument.constData());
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
    QVERIFY(QString::fromUtf8(folder).contains(QChar::ReplacementCharacter));
    const QByteArray prefix = throughHome ? folder + "/.wine" : folder;
    const QByteArray c = prefix + "/dosdevices/c:";
    QVERIFY(writeFile(c + "/install/EULA.TXT", "Licencia\n", false));
    QVERIFY(writeFile(c + "/install/install.com", Script, true));

    CommandLineEnvironment environment = fixtureEnvironment(QStringLiteral("%E:%O"));
    environment.winePrefix = throughHome ? QByteArray() : folder;
    environment.homeDirectory = throughHome ? folder : fixturePath(QStringLiteral("%R/home"));

    const CommandLinePlan viewer = nativeCommandFor(Viewer, environment);
    QCOMPARE(std::get<NativeCommand>(viewer),
        (NativeCommand {
            fixturePath(QStringLiteral("%O/xdg-open")), { c + "/install/EULA.TXT" } }));
    const CommandLinePlan copier = nativeCommandFor(Copier, environment);
    QCOMPARE(std::get<NativeCommand>(copier), (NativeCommand { c + "/install/install.com", {} }));
}

void TestCommandLine::environmentIsReadAsBytes()
{
    const QByteArray prefix = "/srv/pref\xedjo";
    const QByteArray home = "/home/Jos\xe9";
    const QByteArray bin = "/opt/programas-\xff/bin";
    const EnvironmentGuard winePrefix("WINEPREFIX", prefix);
    const EnvironmentGuard homeFolder("HOME", home);
    const EnvironmentGuard path("PATH", bin + "::/usr/bin");
    const CommandLineEnvironment environment = CommandLineEnvironment::current();
    QCOMPARE(environment.winePrefix, prefix);
    QCOMPARE(environment.homeDirectory, home);
    QCOMPARE(environment.searchPath, (QList<QByteArray> { bin, "/usr/bin" }));
    QCOMPARE(environment.currentDirectory, QFile::encodeName(QDir::currentPath()));
}
#endif

void TestCommandLine::cannotStartMessageSaysWhy_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<StartFailure>("failure");
    QTest::addColumn<QString>("reason"); // the text after the command line

    const QByteArray copierFile = "/home/ana/.wine/dosdevices/c:/install/install.com";
    QTest::newRow("missing-licence") << Viewer
                                     << StartFailure { MissingFile { R"(c:\install\EULA.TXT)",
                                            "/home/ana/.wine/dosdevices/c:/install/EULA.TXT" } }
                                     << "No se encuentra el archivo c:\\install\\EULA.TXT\n"
                                        "(/home/ana/.wine/dosdevices/c:/install/EULA.TXT)";
    QTest::newRow("licence-not-a-file")
        << Viewer
        << StartFailure { MissingFile {
               R"(c:\install\EULA.TXT)", "/home/ana/.wine/dosdevices/c:/install/EULA.TXT", true } }
        << "No se encuentra el archivo c:\\install\\EULA.TXT\n"
           "(/home/ana/.wine/dosdevices/c:/install/EULA.TXT no es un archivo)";
    QTest::newRow("not-on-path") << QStringLiteral("install.com")
                                 << StartFailure { NotOnPath { "install.com" } }
                                 << "No se encuentra el programa install.com en ninguna carpeta "
                                    "de PATH.";
    QTest::newRow("no-program") << QString() << StartFailure { NotOnPath {} }
                                << "La orden no nombra ningún programa.";
    QTest::newRow("no-run-bit")
        << Copier << StartFailure { NotExecutable { NotExecutable::Reason::NoRunBit, copierFile } }
        << "El archivo /home/ana/.wine/dosdevices/c:/install/install.com no tiene permiso de "
           "ejecución.";
    QTest::newRow("not-a-program")
        << Copier
        << StartFailure { NotExecutable { NotExecutable::Reason::NotAProgram, copierFile } }
        << "El archivo /home/ana/.wine/dosdevices/c:/install/install.com no es un programa.";
    QTest::newRow("no-wine")
        << Copier << StartFailure { NotExecutable { NotExecutable::Reason::NoWine, copierFile } }
        << "El archivo /home/ana/.wine/dosdevices/c:/install/install.com es un programa de "
           "Windows y Wine no está instalado.";
#ifdef Q_OS_UNIX
    QTest::newRow("system-error")
        << Copier
        << StartFailure { NotExecutable {
               NotExecutable::Reason::SystemError, copierFile, ETXTBSY } }
        << "El sistema no puede ejecutar /home/ana/.wine/dosdevices/c:/install/install.com: "
            + QString::fromLocal8Bit(std::strerror(ETXTBSY));
#endif
    // On Windows a file is looked for where it is written: the path is named once.
    QTest::newRow("missing-copier-named-once")
        << Copier
        << StartFailure { MissingFile { R"(c:\install\install.com)", R"(C:\install\install.com)" } }
        << "No se encuentra el archivo.";
    QTest::newRow("missing-licence-named-once-beside-the-viewer")
        << Viewer
        << StartFailure { MissingFile { R"(c:\install\EULA.TXT)", R"(C:\install\EULA.TXT)" } }
        << "No se encuentra el archivo c:\\install\\EULA.TXT.";
    QTest::newRow("licence-folder-named-once")
        << Viewer
        << StartFailure { MissingFile { R"(c:\install\EULA.TXT)", R"(C:\install\EULA.TXT)", true } }
        << "No se encuentra el archivo c:\\install\\EULA.TXT: lo que lleva ese nombre no es un "
           "archivo.";
    QTest::newRow("copier-not-a-program-named-once")
        << Copier
        << StartFailure { NotExecutable {
               NotExecutable::Reason::NotAProgram, R"(c:\install\install.com)" } }
        << "El archivo no es un programa.";
#ifdef Q_OS_UNIX
    QTest::newRow("copier-refused-named-once")
        << Copier
        << StartFailure { NotExecutable {
               NotExecutable::Reason::SystemError, R"(C:/install/install.com)", ETXTBSY } }
        << "El sistema no puede ejecutar el archivo: "
            + QString::fromLocal8Bit(std::strerror(ETXTBSY));
#endif
    QTest::newRow("no-viewer") << Viewer << StartFailure { NoViewer {} }
                               << "No se encuentra ningún visor de textos: ni notepad.exe, ni "
                                  "xdg-open, ni wine.";
}

void TestCommandLine::cannotStartMessageSaysWhy()
{
    QFETCH(QString, commandLine);
    QFETCH(StartFailure, failure);
    QFETCH(QString, reason);
    QCOMPARE(cannotStartMessage(commandLine, failure),
        QStringLiteral("No se pudo iniciar el programa:\n\n") + commandLine + "\n\n" + reason);
}

void TestCommandLine::commandFailedMessageNamesStatus_data()
{
    QTest::addColumn<CommandEnd>("end");
    QTest::addColumn<QString>("message");

    QTest::newRow("exit-status-with-error-line")
        << CommandEnd { 3, 0, "no space left" }
        << "El programa terminó con el código de salida 3:\n\nc:\\install\\install.com\n\n"
           "no space left";
    QTest::newRow("exit-status-without-error-output") << CommandEnd { 1, 0,
        QString() } << "El programa terminó con el código de salida 1:\n\nc:\\install\\install.com";
#ifdef Q_OS_UNIX
    QTest::newRow("signal") << CommandEnd { 0, SIGKILL, QString() }
                            << "El programa terminó por la señal 9 (SIGKILL):\n\n"
                               "c:\\install\\install.com";
    QTest::newRow("signal-with-error-line")
        << CommandEnd { 0, SIGSEGV, "%1 falló" }
        << "El programa terminó por la señal 11 (SIGSEGV):\n\nc:\\install\\install.com\n\n"
           "%1 falló";
#endif
}

void TestCommandLine::commandFailedMessageNamesStatus()
{
    QFETCH(CommandEnd, end);
    QFETCH(QString, message);
    QVERIFY(end.failed());
    QCOMPARE(commandFailedMessage(Copier, end), message);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
