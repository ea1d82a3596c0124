// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "startup/windowicon.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The window icon offers the classic 32-pixel picture as a window is made and every size its
// artwork comes in once the window is on screen, and hands out the picture drawn for a size rather
// than a rescaled one.
class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersClassicSizeAsWindowIsMade();
    void offersEverySizeOnceWindowIsShown_data();
    void offersEverySizeOnceWindowIsShown();
    void picksThePictureDrawnForTheSize_data();
    void picksThePictureDrawnForTheSize();
    void noArtworkIsNoIcon();

private:
    QString stem() const { return m_folder->filePath(QStringLiteral("clock")); }

    // Made as the test starts: listing the functions (-functions) makes none.
    std::optional<QTemporaryDir> m_folder;
};

namespace {

// Each size is drawn in a colour of its own, so a test sees which file a picture came from.
const QList<std::pair<int, QRgb>> fixtureSizes = { { 16, qRgb(255, 0, 0) }, { 32, qRgb(0, 128, 0) },
    { 64, qRgb(0, 0, 255) }, { 256, qRgb(128, 128, 0) } };

} // namespace

void TestWindowIcon::initTestCase()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    for (const auto &[side, colour] : fixtureSizes) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(stem() + QStringLiteral("-%1.png").arg(side), "png"));
    }
}

void TestWindowIcon::offersClassicSizeAsWindowIsMade()
{
    const QIcon icon = windowIconFromPngs(stem());
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(32, 32) }));
}

void TestWindowIcon::offersEverySizeOnceWindowIsShown_data()
{
    QTest::addColumn<bool>("ownIcon");
    QTest::newRow("window-with-its-own-icon") << true;
    QTest::newRow("window-bearing-the-programs-icon") << false;
}

// The first window's first frame hands the large sizes over, then the watch ends: a window made
// later bears the program's icon at every size from the start.
void TestWindowIcon::offersEverySizeOnceWindowIsShown()
{
    QFETCH(bool, ownIcon);
    const QIcon programIcon = QApplication::windowIcon();
    const auto restore = qScopeGuard([&programIcon] { QApplication::setWindowIcon(programIcon); });
    QApplication::setWindowIcon(ownIcon ? QIcon() : windowIconFromPngs(stem()));
    offerLargeWindowIcons();
    QWidget window;
    if (ownIcon)
        window.setWindowIcon(windowIconFromPngs(stem()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QSize> everySize = { QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(256, 256) };
    QTRY_COMPARE(window.windowHandle()->icon().availableSizes(), everySize);
    if (ownIcon)
        return;
    QCOMPARE(QApplication::windowIcon().availableSizes(), everySize);
    QWidget later;
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QCOMPARE(later.windowHandle()->icon().availableSizes(), everySize);
}

void TestWindowIcon::picksThePictureDrawnForTheSize_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("side");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("exact-size-is-its-own-picture") << 32 << 1.0 << 32 << qRgb(0, 128, 0);
    QTest::newRow("smallest-size-exact") << 16 << 1.0 << 16 << qRgb(255, 0, 0);
    QTest::newRow("between-sizes-scales-the-next-larger-down")
        << 48 << 1.0 << 48 << qRgb(0, 0, 255);
    QTest::newRow("largest-size-exact") << 256 << 1.0 << 256 << qRgb(128, 128, 0);
    QTest::newRow("beyond-the-largest-is-never-scaled-up")
        << 512 << 1.0 << 256 << qRgb(128, 128, 0);
    QTest::newRow("below-the-smallest-scales-it-down") << 8 << 1.0 << 8 << qRgb(255, 0, 0);
    QTest::newRow("double-scale-takes-the-larger-picture") << 32 << 2.0 << 64 << qRgb(0, 0, 255);
    QTest::newRow("double-scale-of-the-smallest") << 16 << 2.0 << 32 << qRgb(0, 128, 0);
}

void TestWindowIcon::picksThePictureDrawnForTheSize()
{
    QFETCH(int, asked);
    QFETCH(qreal, scale);
    QFETCH(int, side);
    QFETCH(QRgb, colour);
    const QIcon everySize = windowIconAtEverySize(stem());
    QVERIFY(!everySize.isNull());
    const QImage picture = everySize.pixmap(QSize(asked, asked), scale).toImage();
    QCOMPARE(picture.size(), QSize(side, side));
    QCOMPARE(picture.pixel(side / 2, side / 2), colour);
}

void TestWindowIcon::noArtworkIsNoIcon()
{
    QVERIFY(windowIconFromPngs(m_folder->filePath(QStringLiteral("missing"))).isNull());
}

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
