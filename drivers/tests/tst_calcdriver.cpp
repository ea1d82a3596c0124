// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "driverrun.h"

#include <QTest>

// The driver as a program: what it prints for keys, and how it refuses an unknown one.
class TestCalcDriver : public QObject
{
    Q_OBJECT

private slots:
    void replaysKeys_data();
    void replaysKeys();
    void unknownKeyStops();
};

void TestCalcDriver::replaysKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("output");

    // A readout line per key; a message box comes before the readout of its key.
    QTest::newRow("chain-and-division-by-zero")
        << "8 + 2 * 3 = / 0 ="
        << "8,\n8,\n2,\n10\n3,\n30\n30\n0,\n"
           "message: No se puede dividir entre cero | 48 | Calculadora\n30\n";
    QTest::newRow("backspace") << "1 2 . 5 bs bs bs"
                               << "1,\n12,\n12,\n12,5\n12,\n12,\n1,\n";
}

void TestCalcDriver::replaysKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, output);
    const DriverRun run = runDriver(QStringLiteral(CALC_DRIVER), keys);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, output);
}

void TestCalcDriver::unknownKeyStops()
{
    const DriverRun run = runDriver(QStringLiteral(CALC_DRIVER), QStringLiteral("1 + q"));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QStringLiteral("1,\n1,\n"));
    QVERIFY2(run.err.contains(QStringLiteral("unknown key \"q\"")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCalcDriver)
#include "tst_calcdriver.moc"
