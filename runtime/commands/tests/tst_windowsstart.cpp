// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "commands/commandstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// Registering StartFailure lets the data columns and QFETCH carry it; QCOMPARE on it also relies
// on the type's equality operator.
Q_DECLARE_METATYPE(StartFailure)

// Starting programs on Windows: a watched program tells how it ended, and the files a command
// line names are looked for before anything starts. The program started is windowsstart_helper,
// built beside this test.
class TestWindowsStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void watchedProgramTellsItsEnd_data();
    void watchedProgramTellsItsEnd();
    void missingFilesAreNamed_data();
    void missingFilesAreNamed();
    void filesThatAreNoProgramsAreNamed_data();
    void filesThatAreNoProgramsAreNamed();

private:
    QString inRoot(const QString &name) const
    {
        // Native separators make the expected bytes equal what windowsPathOf produces for a path
        // that is already absolute.
        return QDir::toNativeSeparators(m_root->filePath(name));
    }

    // Made as the test starts: listing the functions (-functions) makes none.
    std::optional<QTemporaryDir> m_root;
};

// These are the fixtures the rows look for: two folders with file-like extensions, two text files
// named as programs, and an empty .exe.
void TestWindowsStart::initTestCase()
{
    m_root.emplace();
    QVERIFY(m_root->isValid());
    // This is a folder named like a text file; the licence row expects it reported as a
    // MissingFile whose third field is true.
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("Carpeta.TXT")));
    // This is a folder named like a program; refusedAsProgram counts any folder as refused,
    // whatever the system error.
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("carpeta.com")));
    const auto write = [this](const QString &name, const QByteArray &content) {
        QFile file(m_root->filePath(name));
        // The write succeeds only if the file opens and every byte is written, so a short write
        // fails the setup.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    QVERIFY(write(QStringLiteral("texto.com"), "Licencia de uso\r\n"));
    QVERIFY(write(QStringLiteral("texto.exe"), "Licencia de uso\r\n"));
    QVERIFY(write(QStringLiteral("vacio.exe"), QByteArray()));
}

void TestWindowsStart::watchedProgramTellsItsEnd_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastLine");

    // The helper writes nothing to its error output, so the last line stays empty.
    QTest::newRow("success-says-nothing") << "succeeds" << 0 << QString();
    // The expected line is the trimmed reason, not a progress line ended by a bare carriage return
    // or a trailing blank line.
    QTest::newRow("failure-with-status-and-last-line") << "fails" << 3 << "no queda espacio en c:";
    // The helper writes 300 'x'; the expected line is 199 'x' and an ellipsis, 200 characters in
    // all.
    QTest::newRow("long-line-cut") << "long-line" << 1 << QString(199, u'x') + u'…';
    // The helper writes 20000 lines of 100 bytes, about 2 MB, far beyond the 64 KiB pipe; the
    // helper can only reach "fin" if the watcher keeps reading while it runs.
    QTest::newRow("output-beyond-a-pipe-is-read") << "floods" << 2 << "fin";
}

void TestWindowsStart::watchedProgramTellsItsEnd()
{
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(QString, lastLine);

    // Quoting in the command line keeps a helper path with spaces as one program name.
    const QString helper = QDir::toNativeSeparators(
        QCoreApplication::applicationDirPath() + QStringLiteral("/windowsstart_helper.exe"));
    std::optional<CommandEnd> end;
    const std::optional<StartFailure> failure
        = startCommandLine(u'"' + helper + QStringLiteral("\" ") + mode, true,
            [&end](const CommandEnd &ended) { end = ended; });
    QVERIFY(!failure);
    // The end arrives through a QWinEventNotifier, so only a spinning event loop can deliver it;
    // this waits up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), 30000);
    QCOMPARE(end->exitStatus, status);
    // startCommandLine fills only exitStatus and lastErrorLine, so signal must keep 0.
    QCOMPARE(end->signal, 0);
    QCOMPARE(end->lastErrorLine, lastLine);
}

void TestWindowsStart::missingFilesAreNamed_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<StartFailure>("failure");

    // The program is named by a full path, so it is looked for before anything starts and reported
    // by both its text and its encoded path.
    const QString missingProgram = inRoot(QStringLiteral("install.com"));
    QTest::newRow("program-by-drive-path")
        << missingProgram
        << StartFailure { MissingFile { missingProgram, QFile::encodeName(missingProgram) } };
    const QString missingLicence = inRoot(QStringLiteral("EULA.TXT"));
    // Here the missing file is an argument, while the program is a bare name left to the system.
    QTest::newRow("licence-missing")
        << QStringLiteral("notepad.exe ") + missingLicence
        << StartFailure { MissingFile { missingLicence, QFile::encodeName(missingLicence) } };
    const QString folder = inRoot(QStringLiteral("Carpeta.TXT"));
    QTest::newRow("licence-not-a-file") << QStringLiteral("notepad.exe ")
            + folder << StartFailure { MissingFile { folder, QFile::encodeName(folder), true } };
    // A bare name is not looked for as a file: CreateProcessW fails with file or path not found,
    // and since the name has no backslash, slash or colon, NotOnPath carries it.
    QTest::newRow("bare-name-on-no-path")
        << QStringLiteral("programa-que-no-hay.exe")
        << StartFailure { NotOnPath { QStringLiteral("programa-que-no-hay.exe") } };
}

void TestWindowsStart::missingFilesAreNamed()
{
    QFETCH(QString, commandLine);
    QFETCH(StartFailure, failure);
    bool ended = false;
    const std::optional<StartFailure> result
        = startCommandLine(commandLine, true, [&ended](const CommandEnd &) { ended = true; });
    QVERIFY(result.has_value());
    QCOMPARE(*result, failure);
    // A refusal returns before the notifier and watching thread exist, so onEnd can never run.
    QVERIFY(!ended);
}

void TestWindowsStart::filesThatAreNoProgramsAreNamed_data()
{
    QTest::addColumn<QString>("name");

    // Windows refuses a .com that is no image as a bad format; Wine hands it to its loader of
    // DOS programs, finds none, and says "not found" of a file that is there.
    QTest::newRow("text-named-com") << "texto.com";
    QTest::newRow("text-named-exe") << "texto.exe";
    QTest::newRow("empty-exe") << "vacio.exe";
    // For a folder, refusedAsProgram answers yes before it looks at the error code.
    QTest::newRow("folder-named-com") << "carpeta.com";
}

void TestWindowsStart::filesThatAreNoProgramsAreNamed()
{
    QFETCH(QString, name);
    // A full path is never a bare name, so a failed start goes to refusedAsProgram.
    const QString program = inRoot(name);
    bool ended = false;
    const std::optional<StartFailure> result
        = startCommandLine(program, true, [&ended](const CommandEnd &) { ended = true; });
    QVERIFY(result.has_value());
    const StartFailure notAProgram
        = NotExecutable { NotExecutable::Reason::NotAProgram, QFile::encodeName(program) };
    QCOMPARE(*result, notAProgram);
    QCOMPARE(cannotStartMessage(program, *result),
        QStringLiteral("No se pudo iniciar el programa:\n\n%1\n\nEl archivo no es un programa.")
            .arg(program));
    QVERIFY(!ended);
}

QTEST_GUILESS_MAIN(TestWindowsStart)
#include "tst_windowsstart.moc"
