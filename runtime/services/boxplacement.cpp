// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "boxplacement.h"

#include <algorithm>

std::optional<QPoint> boxPosition(const std::optional<QRect> &parentClient,
    const QMargins &parentFrameMargins, const QSize &boxSize,
    const std::optional<QRect> &availableArea)
{
    if (!parentClient)
        return std::nullopt;
    const QRect parentFrame = parentClient->marginsAdded(parentFrameMargins);
    QRect boxFrame = QRect(QPoint(), boxSize).marginsAdded(parentFrameMargins);
    boxFrame.moveCenter(parentFrame.center());
    // Right and bottom are clamped before left and top, so the top left wins: a 900-wide frame
    // centred at 400 in an area from 0 to 799 is first moved to end at 799, then back to start at
    // 0.
    if (availableArea) {
        boxFrame.moveRight(std::min(boxFrame.right(), availableArea->right()));
        boxFrame.moveBottom(std::min(boxFrame.bottom(), availableArea->bottom()));
        boxFrame.moveLeft(std::max(boxFrame.left(), availableArea->left()));
        boxFrame.moveTop(std::max(boxFrame.top(), availableArea->top()));
    }
    // The margins come off again to give the client's corner.
    return boxFrame.marginsRemoved(parentFrameMargins).topLeft();
}
