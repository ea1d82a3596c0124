/*
 * Builds a window icon from PNG files named stem, a dash, a side in pixels and ".png", reading
 * each file only when a picture is asked for. windowIconFromPngs checks which of seven fixed sides
 * exist on disk and passes that ascending list to the engine, which keeps only the stem and the
 * list. Each pixmap request picks one file, reads it with the PNG reader alone and scales it down
 * if it is larger than asked; paint, actualSize and availableSizes all answer from the same list.
 */
#include "windowicon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

QString pngName(const QString &stem, int side)
{
    // For stem "calc" and side 48 this gives "calc-48.png", so the stem carries any directory.
    return stem + QLatin1Char('-') + QString::number(side) + QStringLiteral(".png");
}

class PngSizesIconEngine : public QIconEngine
{
public:
    PngSizesIconEngine(const QString &stem, const QList<int> &sizes)
        : m_stem(stem)
        , m_sizes(sizes)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.isEmpty() || size.isEmpty())
            return QPixmap();
        // The smallest picture at least as large as asked, else the largest; scaled down (never
        // up) to the size asked for.
        const int wanted = std::max(size.width(), size.height());
        // lower_bound needs m_sizes ascending. With sizes 16, 32 and 48, a 40×40 request picks 48
        // and scales it to 40; a 64×64 request finds none and takes 48 unscaled.
        const auto larger = std::lower_bound(m_sizes.cbegin(), m_sizes.cend(), wanted);
        const int chosen = larger == m_sizes.cend() ? m_sizes.constLast() : *larger;
        QImageReader reader(pngName(m_stem, chosen), "png");
        // With the format given and detection off, the file is read as PNG only, with no probing
        // of other format plugins.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (chosen > wanted)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a 2× screen a 16×16 rect asks for a 32×32 pixmap, which drawPixmap then fits into the
        // 16×16 logical rect.
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * scale, mode, state);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.isEmpty())
            return QSize();
        const int largest = m_sizes.constLast();
        // Requests are capped at the largest artwork: with 48 as the largest, 256×256 answers
        // 48×48.
        return size.boundedTo(QSize(largest, largest));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("PngSizesIconEngine"); }
    QIconEngine *clone() const override { return new PngSizesIconEngine(m_stem, m_sizes); }
    // An empty list means no artwork file was found, so the QIcon reports itself null.
    bool isNull() override { return m_sizes.isEmpty(); }

private:
    QString m_stem;
    // Filled in ascending order by windowIconFromPngs; pixmap's lower_bound depends on that order.
    QList<int> m_sizes; // ascending
};

} // namespace

QIcon windowIconFromPngs(const QString &stem)
{
    QList<int> sizes;
    // Ascending on purpose, so that the list handed to the engine is sorted.
    for (const int side : { 16, 24, 32, 48, 64, 128, 256 }) {
        if (QFile::exists(pngName(stem, side)))
            sizes.append(side);
    }
    return QIcon(new PngSizesIconEngine(stem, sizes));
}
