// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "resultannouncer.h"

#include "widgets/valuelabel.h"

#include <QAccessible>

ResultAnnouncer::ResultAnnouncer(ValueLabel *label)
    : QObject(label)
    , m_label(label)
{
}

void ResultAnnouncer::announce(const QString &value)
{
    show(m_label->accessibleName(), value);
}

void ResultAnnouncer::announceRefusal(const QString &message)
{
    show(QString(), message);
}

void ResultAnnouncer::show(const QString &name, const QString &text)
{
    // Stored before the event, so a reader that asks on ObjectShow for the notification's name and
    // description gets this announcement's.
    m_name = name;
    m_text = text;
    // With accessibility inactive no event is sent, but announced() below is emitted all the same.
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    emit announced(name, text);
}
