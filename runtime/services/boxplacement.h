// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a message or input box goes: its client area, placed so that its frame, taken to be
// like its parent's (the window manager draws much the same one), is centred over the parent's
// frame and kept inside the available screen area (its top left corner wins where the box is
// larger than the area). With no parent the box is left where the platform puts it
// (std::nullopt); with no screen area known, it is only centred.
std::optional<QPoint> boxPosition(const std::optional<QRect> &parentClient,
    const QMargins &parentFrameMargins, const QSize &boxSize,
    const std::optional<QRect> &availableArea);
