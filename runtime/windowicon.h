#pragma once

#include <QIcon>
#include <QString>

// The window icon from a PNG, read by Qt's own PNG reader alone. A plain QIcon(path) lets the
// image reader probe every image-format plugin (SVG, JPEG, GIF...) before the first paint.
QIcon windowIconFromPng(const QString &path);
