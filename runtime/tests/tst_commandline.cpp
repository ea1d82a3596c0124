#include "commandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Windows command lines and the programs and arguments they become, against a fixture Wine
// prefix and fixture PATH folders in a temporary directory.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splitsByWindowsRules_data();
    void splitsByWindowsRules();
    void becomesNativeCommand_data();
    void becomesNativeCommand();
    void prefixDefaultsToHomeWine();

private:
    QString fixture(const QString &text) const;
    void writeFile(const QString &path, const QByteArray &content, bool runnable);

    QTemporaryDir m_root;
};

void TestCommandLine::writeFile(const QString &path, const QByteArray &content, bool runnable)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (runnable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

void TestCommandLine::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString c = m_root.filePath(QStringLiteral("prefix/dosdevices/c:"));
    const QByteArray script = "#!/bin/sh\nexit 0\n";
    const QByteArray dosImage = QByteArray("MZ") + QByteArray(62, '\0');
    writeFile(c + QStringLiteral("/install/EULA.TXT"), "Licencia\n", false);
    writeFile(c + QStringLiteral("/install/install.com"), dosImage, false);
    writeFile(c + QStringLiteral("/Program Files/Vorda/setup.exe"), dosImage, false);
    writeFile(c + QStringLiteral("/tools/copiar.sh"), script, true);
    writeFile(c + QStringLiteral("/tools/dos.com"), dosImage, true); // run bit, yet no native image
    writeFile(c + QStringLiteral("/tools/parado.sh"), script, false); // a script without run bit
    // PATH folders: one with wine, one with xdg-open, one with a stand-in notepad.exe.
    writeFile(m_root.filePath(QStringLiteral("wine/wine")), script, true);
    writeFile(m_root.filePath(QStringLiteral("open/xdg-open")), script, true);
    writeFile(m_root.filePath(QStringLiteral("viewer/notepad.exe")), script, true);
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("empty"))));
}

// %C is the c: drive folder of the fixture prefix; %W, %O, %V, %E are the PATH folders with
// wine, xdg-open, notepad.exe and nothing.
QString TestCommandLine::fixture(const QString &text) const
{
    QString result = text;
    result.replace(QLatin1String("%C"), m_root.filePath(QStringLiteral("prefix/dosdevices/c:")));
    result.replace(QLatin1String("%W"), m_root.filePath(QStringLiteral("wine")));
    result.replace(QLatin1String("%O"), m_root.filePath(QStringLiteral("open")));
    result.replace(QLatin1String("%V"), m_root.filePath(QStringLiteral("viewer")));
    result.replace(QLatin1String("%E"), m_root.filePath(QStringLiteral("empty")));
    return result;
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
    QTest::newRow("viewer-name-any-case")
        << R"(NOTEPAD.EXE c:\install\EULA.TXT)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    QTest::newRow("drive-path-matched-without-case")
        << R"(notepad.exe C:\INSTALL\eula.txt)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    QTest::newRow("forward-slashes-and-dot-dot")
        << R"(notepad.exe c:/tools/../Install/./eula.TXT)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/EULA.TXT" };
    QTest::newRow("missing-file-kept-as-written")
        << R"(notepad.exe c:\INSTALL\Falta\LEEME.TXT)"
        << "%V"
        << "%V/notepad.exe" << QStringList { "%C/install/Falta/LEEME.TXT" };
    QTest::newRow("viewer-missing-opens-with-desktop-viewer")
        << R"(notepad.exe c:\install\EULA.TXT)"
        << "%E:%W:%O"
        << "%O/xdg-open" << QStringList { "%C/install/EULA.TXT" };
    QTest::newRow("viewer-file-name-with-spaces")
        << R"(notepad.exe c:\Program Files\Vorda\LEEME.TXT)"
        << "%O"
        << "%O/xdg-open" << QStringList { "%C/Program Files/Vorda/LEEME.TXT" };
    QTest::newRow("viewer-missing-without-opener-uses-wine")
        << R"(notepad.exe c:\install\EULA.TXT)"
        << "%W"
        << "%W/wine" << QStringList { "notepad.exe", R"(c:\install\EULA.TXT)" };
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
    QTest::newRow("windows-program-keeps-arguments-as-written")
        << R"("c:\program files\vorda\SETUP.EXE" /q c:\install\eula.txt)"
        << "%W"
        << "%W/wine"
        << QStringList { "%C/Program Files/Vorda/setup.exe", "/q", R"(c:\install\eula.txt)" };
    QTest::newRow("run-bit-without-native-image-uses-wine")
        << R"(c:\tools\dos.com)"
        << "%W"
        << "%W/wine" << QStringList { "%C/tools/dos.com" };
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

    CommandLineEnvironment environment;
    environment.winePrefix = m_root.filePath(QStringLiteral("prefix"));
    environment.homeDirectory = m_root.filePath(QStringLiteral("home-unused"));
    environment.searchPath = fixture(searchPath).split(u':');
    environment.currentDirectory = m_root.path();

    const std::optional<NativeCommand> command = nativeCommandFor(commandLine, environment);
    if (program.isEmpty()) {
        QVERIFY2(!command, qPrintable(command ? command->program : QString()));
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->program, fixture(program));
    QStringList expected;
    for (const QString &argument : arguments)
        expected << fixture(argument);
    QCOMPARE(command->arguments, expected);
}

void TestCommandLine::prefixDefaultsToHomeWine()
{
    CommandLineEnvironment environment;
    environment.homeDirectory = QStringLiteral("/home/ana");
    QCOMPARE(nativePathOf(QStringLiteral(R"(C:\install\EULA.TXT)"), environment),
        QStringLiteral("/home/ana/.wine/dosdevices/c:/install/EULA.TXT"));
    environment.winePrefix = QStringLiteral("/srv/prefijo/");
    QCOMPARE(nativePathOf(QStringLiteral("d:"), environment),
        QStringLiteral("/srv/prefijo/dosdevices/d:"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
