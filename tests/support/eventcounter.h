// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>

// Counts the events of one type that each watched object gets: whether a widget was drawn
// (QEvent::Paint) or asked to be (QEvent::UpdateRequest), and how often.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
    }
    EventCounter(QEvent::Type type, QObject *watched)
        : EventCounter(type)
    {
        watch(watched);
    }

    void watch(QObject *object) { object->installEventFilter(this); }
    int count(QObject *object) const { return m_counts.value(object); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            ++m_counts[watched];
        return false;
    }

private:
    QEvent::Type m_type;
    QHash<QObject *, int> m_counts;
};
