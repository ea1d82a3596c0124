// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QRect>

// Window geometry is laid out in twips, 1/1440 inch: 15 twips make one pixel at 96 dpi. Qt's
// device-independent pixels are 96-dpi pixels, so on a scaled desktop the windows scale with it.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

// A control's place and size given as left, top, width and height in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Font sizes in points stay points: Qt converts them for the screen.
