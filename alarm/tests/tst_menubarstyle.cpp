// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "menubarstyle.h"

#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QtTest>

// The line under the clock's menu bar stays unbroken when the desktop scales the window.
class TestMenuBarStyle : public QObject
{
    Q_OBJECT

private slots:
    void lineUnderBarIsUnbroken_data();
    void lineUnderBarIsUnbroken();
};

void TestMenuBarStyle::lineUnderBarIsUnbroken_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("unscaled") << 1.0;
    QTest::newRow("one-and-a-half") << 1.5;
    QTest::newRow("double") << 2.0;
}

void TestMenuBarStyle::lineUnderBarIsUnbroken()
{
    QFETCH(qreal, scale);
    MenuBarStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QMenuBar bar;
    bar.setStyle(&style);
    bar.addAction(QStringLiteral("&Formato"));
    bar.addAction(QStringLiteral("&Salir"));
    bar.resize(134, bar.sizeHint().height());

    QImage image(bar.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    bar.render(&image);

    // The rows of the line: those whose first pixel is not the bar's background.
    const QRgb background = image.pixel(0, 0);
    int lineRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(0, y) == background)
            continue;
        ++lineRows;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, y))
                QFAIL(
                    qPrintable(QStringLiteral("the line breaks at x %1 of row %2").arg(x).arg(y)));
        }
    }
    QVERIFY(lineRows > 0);
}

QTEST_MAIN(TestMenuBarStyle)
#include "tst_menubarstyle.moc"
