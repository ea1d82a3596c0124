// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "windowicon.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The classic icon's size: what a window offers as it is made.
constexpr int sideAtFirst = 32;
constexpr int sides[] = { 16, 24, 32, 48, 64, 128, 256 };

QString pngName(const QString &stem, int side)
{
    return stem + QLatin1Char('-') + QString::number(side) + QStringLiteral(".png");
}

class PngSizesIconEngine : public QIconEngine
{
public:
    // sizes: the sides drawn, ascending.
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
        const auto larger = std::lower_bound(m_sizes.cbegin(), m_sizes.cend(), wanted);
        const int chosen = larger == m_sizes.cend() ? m_sizes.constLast() : *larger;
        QImageReader reader(pngName(m_stem, chosen), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (chosen > wanted)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.isEmpty())
            return QSize();
        const int largest = m_sizes.constLast();
        return size.boundedTo(QSize(largest, largest));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // The stem the pictures are named after, so that the same icon can be had at other sizes.
    QString iconName() override { return m_stem; }
    QString key() const override { return QStringLiteral("PngSizesIconEngine"); }
    QIconEngine *clone() const override { return new PngSizesIconEngine(m_stem, m_sizes); }
    bool isNull() override { return m_sizes.isEmpty(); }

private:
    QString m_stem;
    QList<int> m_sizes;
};

QList<int> sidesDrawn(const QString &stem)
{
    QList<int> drawn;
    for (const int side : sides) {
        if (QFile::exists(pngName(stem, side)))
            drawn.append(side);
    }
    return drawn;
}

// The same icon at every size its artwork comes in; nothing when it is not a one-size icon of
// PNG artwork or there are no other sizes.
QIcon atEverySize(const QIcon &icon)
{
    if (icon.name().isEmpty() || icon.availableSizes().size() != 1)
        return QIcon();
    const QList<int> drawn = sidesDrawn(icon.name());
    if (drawn.size() <= 1)
        return QIcon();
    return QIcon(new PngSizesIconEngine(icon.name(), drawn));
}

// Waits for the first exposure of a top-level window, which paints its first frame while
// handling it. Just after, from the event loop, the program's icon goes over at every size, and
// so does the window's own if it has one; then the watch ends. Windows made later bear the
// program's icon at every size from the start.
class FirstFrame : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isTopLevel() || !window->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this, shown = QPointer<QWindow>(window)] {
            offerAllSizes(shown);
            deleteLater();
        });
        return false;
    }

private:
    static void offerAllSizes(QWindow *window)
    {
        bool offered = false;
        if (const QIcon program = atEverySize(QGuiApplication::windowIcon()); !program.isNull()) {
            QGuiApplication::setWindowIcon(program);
            offered = true;
        }
        if (window) {
            if (const QIcon own = atEverySize(window->icon()); !own.isNull()) {
                window->setIcon(own);
                offered = true;
            }
        }
#ifdef __GLIBC__
        // The pictures were decoded, handed over and freed; the heap they grew is given back
        // rather than kept for the rest of the program's life.
        if (offered)
            malloc_trim(0);
#else
        Q_UNUSED(offered);
#endif
    }
};

} // namespace

QIcon windowIconFromPngs(const QString &stem)
{
    // One picture at first: the 32-pixel one, or the largest below it.
    const QList<int> drawn = sidesDrawn(stem);
    auto first = std::upper_bound(drawn.cbegin(), drawn.cend(), sideAtFirst);
    QList<int> atFirst;
    if (first != drawn.cbegin())
        atFirst.append(*--first);
    else if (!drawn.isEmpty())
        atFirst.append(drawn.constFirst());
    return QIcon(new PngSizesIconEngine(stem, atFirst));
}

QIcon windowIconAtEverySize(const QString &stem)
{
    return atEverySize(windowIconFromPngs(stem));
}

void offerLargeWindowIcons()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}
