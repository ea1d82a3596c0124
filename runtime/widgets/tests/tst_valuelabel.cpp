// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "eventcounter.h"
#include "widgets/valuelabel.h"

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A window holding one value label, as the clock and the calculator hold theirs.
struct LabelWindow
{
    explicit LabelWindow(const QString &value)
    {
        label = new ValueLabel(QStringLiteral("Hora"), &window);
        label->setValue(value);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        window.resize(240, 80);
    }
    bool showAndWait()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // What the screen shows of the label: the window's backing store, not a fresh rendering.
    QImage onScreen() const
    {
        const QPoint origin = label->mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), origin.x(), origin.y(), label->width(), label->height())
            .toImage();
    }

    QWidget window;
    ValueLabel *label = nullptr;
};

} // namespace

class TestValueLabel : public QObject
{
    Q_OBJECT

private slots:
    void drawsANewValueAtOnceAndOnce_data();
    void drawsANewValueAtOnceAndOnce();
    void drawsNothingForTheSameValue();
    void showsAValueSetWhileItCouldNotBeDrawn();
};

void TestValueLabel::drawsANewValueAtOnceAndOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("next second") << "8:03:59"
                                 << "8:04:00";
    QTest::newRow("longer") << "9:59:59"
                            << "10:00:00";
    QTest::newRow("shorter") << "12345678,"
                             << "0,";
}

void TestValueLabel::drawsANewValueAtOnceAndOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    LabelWindow shownBefore(before);
    LabelWindow shownAfter(after);
    QVERIFY(shownBefore.showAndWait());
    QVERIFY(shownAfter.showAndWait());
    QVERIFY(shownBefore.onScreen() != shownAfter.onScreen());

    LabelWindow shown(before);
    QVERIFY(shown.showAndWait());
    QTRY_COMPARE(shown.onScreen(), shownBefore.onScreen());
    EventCounter paints(QEvent::Paint, shown.label);

    QVERIFY(shown.label->setValue(after));
    // Drawn before control returns to the event loop...
    QCOMPARE(paints.count(shown.label), 1);
    QCOMPARE(shown.onScreen(), shownAfter.onScreen());
    // ...with no repaint left for its next passes to wake up for.
    EventCounter repaintRequests(QEvent::UpdateRequest, &shown.window);
    QTest::qWait(50);
    QCOMPARE(paints.count(shown.label), 1);
    QCOMPARE(repaintRequests.count(&shown.window), 0);
}

void TestValueLabel::drawsNothingForTheSameValue()
{
    LabelWindow shown(QStringLiteral("8:03:59"));
    QVERIFY(shown.showAndWait());
    EventCounter paints(QEvent::Paint, shown.label);
    QVERIFY(!shown.label->setValue(QStringLiteral("8:03:59")));
    QTest::qWait(50);
    QCOMPARE(paints.count(shown.label), 0);
}

void TestValueLabel::showsAValueSetWhileItCouldNotBeDrawn()
{
    LabelWindow reference(QStringLiteral("8:04:00"));
    QVERIFY(reference.showAndWait());

    // Set while hidden, it shows when the window does.
    LabelWindow hidden(QStringLiteral("8:03:59"));
    QVERIFY(hidden.label->setValue(QStringLiteral("8:04:00")));
    QVERIFY(hidden.showAndWait());
    QTRY_COMPARE(hidden.onScreen(), reference.onScreen());

    // Set while the window holds its updates off, it shows when they are on again, and the label
    // follows the window's updates again.
    LabelWindow held(QStringLiteral("8:03:59"));
    QVERIFY(held.showAndWait());
    held.window.setUpdatesEnabled(false);
    QVERIFY(held.label->setValue(QStringLiteral("8:04:00")));
    held.window.setUpdatesEnabled(true);
    QVERIFY(held.label->updatesEnabled());
    QTRY_COMPARE(held.onScreen(), reference.onScreen());
}

QTEST_MAIN(TestValueLabel)
#include "tst_valuelabel.moc"
