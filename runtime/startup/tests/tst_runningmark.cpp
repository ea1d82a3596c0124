// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "startup/runningmark.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <qt_windows.h>

// The mark a running program holds for the installer: one name for one folder, however the
// installer spells the folder's path, and another for any other folder.
class TestRunningMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFolderOneName_data();
    void oneFolderOneName();
    void otherFoldersOtherNames();
    void markHeldWhileRunning();

private:
    QTemporaryDir m_root;
    QString m_folder;
};

void TestRunningMark::initTestCase()
{
    QVERIFY(m_root.isValid());
    // A name with spaces and accents, as "Programas míos": its short form differs from it.
    m_folder = QDir::toNativeSeparators(m_root.filePath(QStringLiteral("Tarvel Vorda (año 2026)")));
    QVERIFY(QDir().mkpath(m_folder));
}

void TestRunningMark::oneFolderOneName_data()
{
    QTest::addColumn<QString>("spelling");
    const QString folder = m_folder;
    wchar_t shortPath[MAX_PATH] {};
    const DWORD shortLength
        = ::GetShortPathNameW(folder.toStdWString().c_str(), shortPath, MAX_PATH);

    QTest::newRow("as-given") << folder;
    QTest::newRow("upper-case") << folder.toUpper();
    QTest::newRow("trailing-separator") << folder + QLatin1Char('\\');
    QTest::newRow("forward-slashes") << QDir::fromNativeSeparators(folder);
    QTest::newRow("through-a-dot-folder") << folder + QStringLiteral("\\.");
    QTest::newRow("short-name") << (shortLength > 0
            ? QString::fromWCharArray(shortPath, int(shortLength))
            : folder);
}

void TestRunningMark::oneFolderOneName()
{
    QFETCH(QString, spelling);
    const QString expected = runningMarkName(QStringLiteral("Calculator"), m_folder);
    QVERIFY(expected.startsWith(QStringLiteral("TarvelVorda.Calculator.")));
    QCOMPARE(runningMarkName(QStringLiteral("Calculator"), spelling), expected);
}

void TestRunningMark::otherFoldersOtherNames()
{
    const QString other = QDir::toNativeSeparators(m_root.filePath(QStringLiteral("otra")));
    QVERIFY(QDir().mkpath(other));
    const QString name = runningMarkName(QStringLiteral("Calculator"), m_folder);
    QVERIFY(runningMarkName(QStringLiteral("Calculator"), other) != name);
    QVERIFY(runningMarkName(QStringLiteral("Horiva"), m_folder) != name);
    // A folder that is not there has no program running from it.
    QVERIFY(
        runningMarkName(QStringLiteral("Calculator"), other + QStringLiteral("\\falta")).isEmpty());
}

void TestRunningMark::markHeldWhileRunning()
{
    const QString name = runningMarkName(
        QStringLiteral("Probe"), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QVERIFY(!name.isEmpty());
    const std::wstring global = (QStringLiteral("Global\\") + name).toStdWString();
    QVERIFY(!::OpenMutexW(SYNCHRONIZE, FALSE, global.c_str()));

    markRunningFromFolder(QStringLiteral("Probe"));
    const HANDLE mark = ::OpenMutexW(SYNCHRONIZE, FALSE, global.c_str());
    QVERIFY2(mark, "the program's mark is not where the installer looks for it");
    ::CloseHandle(mark);
}

QTEST_GUILESS_MAIN(TestRunningMark)
#include "tst_runningmark.moc"
