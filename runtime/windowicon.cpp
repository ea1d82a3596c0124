#include "windowicon.h"

#include <QImageReader>
#include <QPixmap>

QIcon windowIconFromPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
