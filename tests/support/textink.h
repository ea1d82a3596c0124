// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

// Where a one-line label's text puts ink, in the label's own coordinates, measured on pixels:
// the text is drawn as the label draws it (its font, alignment and contents rectangle) onto a
// canvas much larger than the label and not cut at the label's edges, and the painted pixels
// are found. An empty rectangle when nothing is drawn. Measured this way, whatever the face
// draws counts (an italic's overhang, a glyph past its advance), not what its metrics say.
inline QRect textInk(const QLabel &label)
{
    const QRect contents = label.contentsRect();
    const QPoint margin(label.width() + 20, label.height() + 20);
    QImage canvas(label.size() + 2 * QSize(margin.x(), margin.y()), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const Qt::Alignment alignment
            = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        painter.drawText(
            contents.translated(margin), int(alignment) | Qt::TextDontClip, label.text());
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(-margin);
}
