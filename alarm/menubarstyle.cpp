// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "menubarstyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>

QIcon MenuBarStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton
        || standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon();
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_MenuBarItem && element != CE_MenuBarEmptyArea)
        return;
    // Unscaled, the pieces meet exactly.
    if (painter->deviceTransform().m11() == 1.0)
        return;
    // An open menu's item is framed in the highlight colour, bottom included.
    if (element == CE_MenuBarItem && (option->state & State_Selected)
        && (option->state & State_Sunken))
        return;
    const QColor line = bottomLineColor(option, widget);
    if (!line.isValid())
        return;
    // The same line, drawn on to the start of the next piece; the menu bar clips each piece.
    const QRect &area = option->rect;
    painter->save();
    painter->setPen(line);
    painter->drawLine(area.bottomLeft(), area.bottomRight() + QPoint(1, 0));
    painter->restore();
}

// The colour of the line the style draws under an empty stretch of menu bar, read back from a
// drawing of one; none when the style draws no such line.
QColor MenuBarStyle::bottomLineColor(const QStyleOption *option, const QWidget *widget) const
{
    QImage sample(1, 3, QImage::Format_RGB32);
    sample.fill(Qt::transparent);
    QStyleOptionMenuItem emptyArea;
    emptyArea.palette = option->palette;
    emptyArea.state = State_None;
    emptyArea.menuItemType = QStyleOptionMenuItem::EmptyArea;
    emptyArea.rect = sample.rect();
    QPainter painter(&sample);
    baseStyle()->drawControl(CE_MenuBarEmptyArea, &emptyArea, &painter, widget);
    painter.end();
    const QRgb bottom = sample.pixel(0, 2);
    return bottom == sample.pixel(0, 0) ? QColor() : QColor(bottom);
}
