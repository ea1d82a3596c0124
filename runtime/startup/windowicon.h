// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QIcon>
#include <QString>

// A program's window icon from its PNG artwork at several sizes: "<stem>-16.png",
// "<stem>-24.png" and so on up to "<stem>-256.png", those of them that exist. The 32-pixel one is
// the classic 16-colour icon. Each picture is read by Qt's own PNG reader alone (a plain
// QIcon(path) lets the image reader probe every image-format plugin, SVG, JPEG, GIF..., before
// the first paint), and only when asked for: the icon keeps no pixels of its own.
//
// As a window is made its icon offers the 32-pixel picture alone. Qt hands a new window's icon
// to the windowing system twice over, and decoding every size then would delay the window's
// first appearance by several milliseconds; offerLargeWindowIcons() hands the other sizes over
// once the window is on screen.
QIcon windowIconFromPngs(const QString &stem);

// The same icon at every size its artwork comes in, as it goes over once a window is on screen.
QIcon windowIconAtEverySize(const QString &stem);

// Hands the large sizes over once the program's first top-level window has shown its first
// frame: the program's icon (QApplication::windowIcon) and that window's own, if it has one, go
// to the windowing system again at every size their artwork comes in, so that window managers
// and task switchers at any scale take a picture drawn for their size. Windows made after that
// bear the program's icon at every size from the start. It watches the application's events
// until then only. Call before the first window is shown.
void offerLargeWindowIcons();
