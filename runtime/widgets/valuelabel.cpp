// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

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
    drawNow(value);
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

void ValueLabel::drawNow(const QString &value)
{
    // QLabel::setText asks for a repaint on the event loop's next pass, which wakes the event
    // loop once more for each new value, every second for the clock. A label drawn at once saves
    // that and shows a key's result before the next key is taken. The label has no children, so
    // holding its updates off around setText stops only that request (setUpdatesEnabled would
    // ask for one again).
    if (!isVisible() || !updatesEnabled()) {
        setText(value);
        return;
    }
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(value);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    repaint();
}
