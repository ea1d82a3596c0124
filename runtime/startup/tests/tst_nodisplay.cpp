// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each program started where no display can be opened: it ends with status 1 and one Spanish
// line naming the display, never with Qt's abort, and Qt's own English messages before it are
// not shown unless Qt's diagnostics are asked for (QT_DEBUG_PLUGINS).
class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void endsWithTheReason_data();
    void endsWithTheReason();
};

void TestNoDisplay::endsWithTheReason_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("qtMessagesShown"); // lines of Qt's own before the Spanish one

    for (const QString &program :
        { QStringLiteral(CALCULATOR), QStringLiteral(HORIVA), QStringLiteral(INSTALACION) }) {
        const QString name = program.section(QLatin1Char('/'), -1);
        QTest::addRow("%s-no-display", qPrintable(name))
            << program << QStringList()
            << "WAYLAND_DISPLAY no está definida; DISPLAY no está definida." << false;
        // No X server answers on a display this far up, nor a Wayland one in an empty folder.
        QTest::addRow("%s-dead-displays", qPrintable(name))
            << program << QStringList { "DISPLAY=:4093", "WAYLAND_DISPLAY=wayland-4093" }
            << "no se puede conectar con «:4093» (DISPLAY); no se puede conectar con "
               "«wayland-4093» (WAYLAND_DISPLAY)."
            << false;
        QTest::addRow("%s-unknown-platform", qPrintable(name))
            << program << QStringList { "DISPLAY=:4093", "QT_QPA_PLATFORM=bogus" }
            << "la plataforma «bogus» (QT_QPA_PLATFORM) no está disponible." << false;
    }
    QTest::newRow("qt-diagnostics-asked")
        << QStringLiteral(CALCULATOR) << QStringList { "DISPLAY=:4093", "QT_DEBUG_PLUGINS=1" }
        << "no se puede conectar con «:4093» (DISPLAY); WAYLAND_DISPLAY no está definida." << true;
}

void TestNoDisplay::endsWithTheReason()
{
    QFETCH(QString, program);
    QFETCH(QStringList, variables);
    QFETCH(QString, reason);
    QFETCH(bool, qtMessagesShown);

    QTemporaryDir runtimeFolder;
    QVERIFY(runtimeFolder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_DEBUG_PLUGINS" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    for (const QString &variable : std::as_const(variables))
        environment.insert(
            variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY2(process.waitForFinished(30000), qPrintable(program));
    const QStringList lines = QString::fromUtf8(process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString spanishLine = QStringLiteral("No se puede abrir la pantalla: ") + reason;
    if (qtMessagesShown) {
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.constLast(), spanishLine);
    } else {
        QCOMPARE(lines, QStringList { spanishLine });
    }
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
