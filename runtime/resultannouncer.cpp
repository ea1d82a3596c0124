#include "resultannouncer.h"

#include "valuelabel.h"

#include <QApplication>

ResultAnnouncer::ResultAnnouncer(ValueLabel *label)
    : QObject(label)
    , m_label(label)
{
    connect(label, &ValueLabel::valueChanged, this, &ResultAnnouncer::announce);
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *old, QWidget *) { focusChanged(old); });
}

ResultAnnouncer::~ResultAnnouncer()
{
    if (m_speaker)
        m_speaker->setAccessibleDescription(m_ownDescription);
}

void ResultAnnouncer::announce(const QString &value)
{
    QWidget *focused = QApplication::focusWidget();
    // A box over the window (a warning) speaks for itself.
    const QWidget *window = m_label->window();
    if (!focused || focused->window() != window || QApplication::activeWindow() != window)
        return;
    if (focused != m_speaker) {
        if (m_speaker)
            restore(m_speaker, m_ownDescription);
        m_speaker = focused;
        m_ownDescription = focused->accessibleDescription();
    }
    QString told = m_ownDescription;
    if (!told.isEmpty())
        told += QStringLiteral(". ");
    told += m_label->accessibleName() + QStringLiteral(": ") + value;
    focused->setAccessibleDescription(told);
}

void ResultAnnouncer::focusChanged(QWidget *old)
{
    if (!old || old != m_speaker)
        return;
    restore(old, m_ownDescription);
    m_speaker = nullptr;
}

// Queued: the focus moves in Qt before readers are told of it, and a reader still on the old
// widget would speak its description as a change.
void ResultAnnouncer::restore(QWidget *widget, const QString &description)
{
    QMetaObject::invokeMethod(
        widget, [widget, description] { widget->setAccessibleDescription(description); },
        Qt::QueuedConnection);
}
