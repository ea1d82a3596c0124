#pragma once

#include <QIcon>
#include <QString>

// A program's window icon from its PNG artwork at several sizes: "<stem>-16.png",
// "<stem>-24.png" and so on up to "<stem>-256.png", those of them that exist, so that window
// managers and task switchers at any scale pick a picture drawn for their size. The 32-pixel one
// is the classic 16-colour icon.
//
// Each picture is read by Qt's own PNG reader alone (a plain QIcon(path) lets the image reader
// probe every image-format plugin, SVG, JPEG, GIF..., before the first paint), and only when
// asked for: the icon keeps no pixels of its own, so the large sizes are decoded when a window
// hands its icon to the windowing system and freed again.
QIcon windowIconFromPngs(const QString &stem);
