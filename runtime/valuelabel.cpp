#include "valuelabel.h"

#include <QAccessible>

ValueLabel::ValueLabel(const QString &accessibleName, QWidget *parent)
    : QLabel(parent)
{
    setAccessibleName(accessibleName);
}

bool ValueLabel::setValue(const QString &value)
{
    const QString previous = text();
    if (value == previous)
        return false;
    setText(value);
    // The events are made only for a listening reader: the clock's label changes every second.
    if (QAccessible::isActive()) {
        QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionChanged);
        QAccessibleTextUpdateEvent textChanged(this, 0, previous, value);
        QAccessible::updateAccessibility(&textChanged);
    }
    emit valueChanged(value);
    return true;
}
