// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "services/boxplacement.h"

#include <QtTest>

// Where a box's client area goes over its parent, checked without a window manager: a frame
// like the parent's (4 pixels at the sides and bottom, a 24-pixel title bar) centred over the
// parent's frame and kept on the available screen area.
class TestBoxPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesBoxOverParent_data();
    void placesBoxOverParent();
};

void TestBoxPlacement::placesBoxOverParent_data()
{
    QTest::addColumn<QRect>("parentClient"); // null: no parent
    QTest::addColumn<QMargins>("frameMargins");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QRect>("available"); // null: no screen known
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QPoint>("position");

    const QMargins frame(4, 24, 4, 4);
    const QRect screen(0, 0, 1280, 1000);
    const QSize box(200, 100);

    // The box's client centred on the parent's: (400 + 200, 300 + 150) is its centre too.
    QTest::newRow("centred") << QRect(400, 300, 400, 300) << frame << box << screen << true
                             << QPoint(500, 400);
    QTest::newRow("no-window-frame")
        << QRect(400, 300, 400, 300) << QMargins() << box << screen << true << QPoint(500, 400);
    // Near each edge the box's frame, not its client, meets the edge.
    QTest::newRow("near-left-edge")
        << QRect(10, 300, 100, 300) << frame << QSize(300, 100) << screen << true << QPoint(4, 400);
    QTest::newRow("near-right-edge") << QRect(1170, 300, 100, 300) << frame << QSize(300, 100)
                                     << screen << true << QPoint(976, 400);
    QTest::newRow("near-top-edge")
        << QRect(400, 30, 400, 60) << frame << box << screen << true << QPoint(500, 24);
    QTest::newRow("near-bottom-edge")
        << QRect(400, 930, 400, 60) << frame << box << screen << true << QPoint(500, 896);
    QTest::newRow("parent-partly-off-top-left")
        << QRect(-200, -100, 400, 300) << frame << box << screen << true << QPoint(4, 24);
    QTest::newRow("parent-partly-off-bottom-right")
        << QRect(1100, 900, 400, 300) << frame << box << screen << true << QPoint(1076, 896);
    QTest::newRow("box-larger-than-screen-shows-its-top-left") << QRect(400, 300, 400,
        300) << frame << QSize(1400, 1100) << screen << true << QPoint(4, 24);
    // A second screen to the right, below a 30-pixel panel.
    QTest::newRow("second-screen-below-panel")
        << QRect(1300, 40, 200, 100) << frame << box << QRect(1280, 30, 1024, 738) << true
        << QPoint(1300, 54);
    QTest::newRow("no-screen-only-centred") << QRect(10, 300, 100, 300) << frame << QSize(300, 100)
                                            << QRect() << true << QPoint(-90, 400);
    QTest::newRow("no-parent-left-to-platform")
        << QRect() << frame << box << screen << false << QPoint();
}

void TestBoxPlacement::placesBoxOverParent()
{
    QFETCH(QRect, parentClient);
    QFETCH(QMargins, frameMargins);
    QFETCH(QSize, boxSize);
    QFETCH(QRect, available);
    QFETCH(bool, placed);
    QFETCH(QPoint, position);

    const std::optional<QPoint> got = boxPosition(
        parentClient.isNull() ? std::nullopt : std::optional<QRect>(parentClient), frameMargins,
        boxSize, available.isNull() ? std::nullopt : std::optional<QRect>(available));
    QCOMPARE(got.has_value(), placed);
    if (placed)
        QCOMPARE(*got, position);
}

QTEST_GUILESS_MAIN(TestBoxPlacement)
#include "tst_boxplacement.moc"
