// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "textink.h"
#include "widgets/textfit.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTest>

namespace {

// A label of the given face, 24 points bold italic, as the wizard's headings are.
struct Heading
{
    Heading(const QString &family, const QString &text, QSize size, Qt::Alignment alignment,
        qreal points = 24)
        : label(text)
    {
        label.setFont(QFont(family, 24, QFont::Bold, true));
        QFont font = label.font();
        font.setPointSizeF(points);
        label.setFont(font);
        label.setAlignment(alignment);
        label.setGeometry(QRect(QPoint(10, 10), size));
    }
    bool inkWithin() const { return label.rect().contains(textInk(label)); }
    QString inkText() const
    {
        const QRect ink = textInk(label);
        return QStringLiteral("ink %1,%2 to %3,%4 at %5 points in %6x%7")
            .arg(ink.left())
            .arg(ink.top())
            .arg(ink.right())
            .arg(ink.bottom())
            .arg(label.font().pointSizeF())
            .arg(label.width())
            .arg(label.height());
    }

    QLabel label;
};

} // namespace

// A heading made smaller only when the face it gets would cut its text.
class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void textEndsUpWhole_data();
    void textEndsUpWhole();
};

void TestTextFit::textEndsUpWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("shrinks");

    // The faces come with the packages the build installs; sizes in pixels.
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString welcome = QStringLiteral("¡Bienvenido!");
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("text-that-fits-keeps-its-font")
        << liberation << welcome << QSize(260, 60) << left << false;
    QTest::newRow("wider-face-shrinks-until-whole")
        << liberation << QStringLiteral("Copiado de archivos") << QSize(233, 60) << left << true;
    // The slanted "!" of Nimbus Sans draws some pixels past its advance (about 194 pixels here,
    // the ink ending at about 198): a label as wide as the advance would cut its stem.
    QTest::newRow("slant-past-the-advance-counts")
        << QStringLiteral("Nimbus Sans") << welcome << QSize(196, 60) << left << true;
    // Z003's "p" reaches below the line that the label centres.
    QTest::newRow("descender-below-the-label-counts")
        << QStringLiteral("Z003") << QStringLiteral("Copiado de archivos") << QSize(300, 33) << left
        << true;
    QTest::newRow("right-aligned-text-fits-at-its-left")
        << liberation << welcome << QSize(153, 60) << (Qt::AlignRight | Qt::AlignVCenter) << true;
    QTest::newRow("centred-text-fits-at-both-ends")
        << liberation << welcome << QSize(153, 60) << Qt::Alignment(Qt::AlignCenter) << true;
    QTest::newRow("bottom-aligned-text-fits-at-its-top")
        << liberation << welcome << QSize(260, 26) << (Qt::AlignLeft | Qt::AlignBottom) << true;
}

void TestTextFit::textEndsUpWhole()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, shrinks);
    if (!QFontDatabase::hasFamily(family))
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));

    Heading heading(family, text, size, alignment);
    // The row's premise: at 24 points the ink reaches past the label exactly when it shrinks.
    QVERIFY2(heading.inkWithin() != shrinks, qPrintable(heading.inkText()));
    shrinkFontUntilTextFits(heading.label);

    QCOMPARE(heading.label.geometry(), QRect(QPoint(10, 10), size));
    QCOMPARE(heading.label.font().family(), family);
    QVERIFY(heading.label.font().bold() && heading.label.font().italic());
    if (!shrinks) {
        QCOMPARE(heading.label.font().pointSizeF(), 24.0);
        return;
    }
    QVERIFY2(heading.inkWithin(), qPrintable(heading.inkText()));
    // A little smaller, not a lot: a point larger would not have fitted.
    const Heading larger(family, text, size, alignment, heading.label.font().pointSizeF() + 1);
    QVERIFY2(!larger.inkWithin(), qPrintable(larger.inkText()));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
