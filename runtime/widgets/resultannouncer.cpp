#include "resultannouncer.h"

#include "widgets/valuelabel.h"

#include <QAccessible>

ResultAnnouncer::ResultAnnouncer(ValueLabel *label)
    : QObject(label)
    , m_label(label)
{
    connect(label, &ValueLabel::valueChanged, this, &ResultAnnouncer::announce);
}

void ResultAnnouncer::announce(const QString &value)
{
    m_value = value;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
