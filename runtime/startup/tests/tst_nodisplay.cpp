#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each program started where no display can be opened: it ends with status 1 and a Spanish
// message naming the display, never with Qt's abort.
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

    for (const QString &program :
        { QStringLiteral(CALCULATOR), QStringLiteral(HORIVA), QStringLiteral(INSTALACION) }) {
        const QString name = program.section(QLatin1Char('/'), -1);
        QTest::addRow("%s-no-display", qPrintable(name))
            << program << QStringList()
            << "WAYLAND_DISPLAY no está definida; DISPLAY no está definida.";
        // No X server answers on a display this far up, nor a Wayland one in an empty folder.
        QTest::addRow("%s-dead-displays", qPrintable(name))
            << program << QStringList { "DISPLAY=:4093", "WAYLAND_DISPLAY=wayland-4093" }
            << "no se puede conectar con «:4093» (DISPLAY); no se puede conectar con "
               "«wayland-4093» (WAYLAND_DISPLAY).";
        QTest::addRow("%s-unknown-platform", qPrintable(name))
            << program << QStringList { "DISPLAY=:4093", "QT_QPA_PLATFORM=bogus" }
            << "la plataforma «bogus» (QT_QPA_PLATFORM) no está disponible.";
    }
}

void TestNoDisplay::endsWithTheReason()
{
    QFETCH(QString, program);
    QFETCH(QStringList, variables);
    QFETCH(QString, reason);

    QTemporaryDir runtimeFolder;
    QVERIFY(runtimeFolder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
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
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.constLast(), QStringLiteral("No se puede abrir la pantalla: ") + reason);
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
