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

// Installs, on the application, the hand-over of the large sizes: once each top-level window
// has shown its first frame, its icon (its own or the program's) goes to the windowing system
// again at every size its artwork comes in, so that window managers and task switchers at any
// scale take a picture drawn for their size. Call once, before the first window is shown.
void offerLargeWindowIcons();
