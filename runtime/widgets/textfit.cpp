// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QtMath>

namespace {

// Below this a heading would no longer read as one: the text is left to be cut instead.
constexpr qreal smallestPointSize = 6;
constexpr qreal pointStep = 0.5;

// Whether the text's ink, placed as the label places it, lies within the label. The ink, not
// the advance or the line's height, decides: a slanted face draws past its advance, a script
// face's descenders below its line, and the label cuts what lies beyond its edges. A pixel the
// ink only partly covers is drawn, so the ink's edges are taken to whole pixels.
bool textFits(const QLabel &label, const QFont &font)
{
    const QFontMetricsF metrics(font, &label);
    const QString text = label.text();
    const QRectF ink = metrics.tightBoundingRect(text);
    const QSizeF box = label.contentsRect().size();
    const Qt::Alignment alignment
        = QStyle::visualAlignment(label.layoutDirection(), label.alignment());

    // The line starts where the alignment puts its advance; the ink is measured from there.
    qreal origin = 0;
    if (alignment & Qt::AlignRight)
        origin = box.width() - metrics.horizontalAdvance(text);
    else if (alignment & Qt::AlignHCenter)
        origin = (box.width() - metrics.horizontalAdvance(text)) / 2;
    // The line is as high as the font's ascent and descent; the ink hangs from its baseline.
    qreal lineTop = 0;
    if (alignment & Qt::AlignBottom)
        lineTop = box.height() - metrics.height();
    else if (alignment & Qt::AlignVCenter)
        lineTop = (box.height() - metrics.height()) / 2;
    const QRectF placed = ink.translated(origin, lineTop + metrics.ascent());

    // The edge the text is aligned to stays where it is at any size (a left-aligned text starts
    // at the left whatever its size): only the edges a smaller font draws nearer can be made to
    // fit, and only they count.
    const bool fromLeft = !(alignment & (Qt::AlignRight | Qt::AlignHCenter));
    const bool fromTop = !(alignment & (Qt::AlignBottom | Qt::AlignVCenter));
    const bool leftFits = fromLeft || qFloor(placed.left()) >= 0;
    const bool rightFits = (alignment & Qt::AlignRight) || qCeil(placed.right()) <= box.width();
    const bool topFits = fromTop || qFloor(placed.top()) >= 0;
    const bool bottomFits = (alignment & Qt::AlignBottom) || qCeil(placed.bottom()) <= box.height();
    return leftFits && rightFits && topFits && bottomFits;
}

} // namespace

void shrinkFontUntilTextFits(QLabel &label)
{
    QFont font = label.font();
    qreal size = font.pointSizeF();
    if (size <= 0 || textFits(label, font))
        return;
    while (size - pointStep >= smallestPointSize) {
        size -= pointStep;
        font.setPointSizeF(size);
        if (textFits(label, font))
            break;
    }
    label.setFont(font);
}
