// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QProxyStyle>

// The desktop's style with two changes to the clock's menu bar.
//
// No overflow arrow: a menu bar asks for that picture as it is made, and reading it makes Qt
// load every image-format plugin (SVG, JPEG, GIF, ICO) before the first paint, some 1.5 MB. The
// clock's two menu commands never overflow its fixed-width menu bar, so the arrow is never shown.
//
// An unbroken line under the bar at any scale: the style draws that line piece by piece, under
// each item and under the empty rest, each piece from its first to its last logical pixel.
// Scaled by 1.5 or 2, every piece stops a device pixel short of the next and the line shows
// gaps; each piece is drawn again over its whole width, in the colour the style gave it.
class MenuBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    QColor bottomLineColor(const QStyleOption *option, const QWidget *widget) const;
};
