// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "readoutlabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ReadoutLabel::ReadoutLabel(QWidget *parent)
    : ValueLabel(QStringLiteral("Resultado"), parent)
{
}

void ReadoutLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);

    // Where QLabel puts its text: inside the frame, less the indent on the aligned side, which is
    // half an "x" when no indent is set and the label has a frame.
    QRect textArea = inside.marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            textArea.setLeft(textArea.left() + indent);
        if (align & Qt::AlignRight)
            textArea.setRight(textArea.right() - indent);
        if (align & Qt::AlignTop)
            textArea.setTop(textArea.top() + indent);
        if (align & Qt::AlignBottom)
            textArea.setBottom(textArea.bottom() - indent);
    }

    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, textArea, int(align) | Qt::TextForceLeftToRight, option.palette,
        isEnabled(), text(), foregroundRole());
}
