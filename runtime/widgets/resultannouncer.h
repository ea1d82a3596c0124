// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QObject>
#include <QString>

class ValueLabel;

// Makes screen readers speak what a key did, such as the calculator's result after "=",
// wherever the focus is. Readers follow the focused object and say nothing of a label that
// changes beside it; what they do speak as it comes, whatever has the focus, is a notification.
// So a result is shown to them as a notification named by the label ("Resultado") and described
// by the value, and a refused key as a notification described by a short message; nothing shows
// on screen. Made as a child of the label; Accessibility::install() gives readers the
// notification.
class ResultAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit ResultAnnouncer(ValueLabel *label);

    ValueLabel *label() const { return m_label; }

    // Tells readers a value, named by the label.
    void announce(const QString &value);
    // Tells readers, briefly, that a key was refused ("No es un número"); no name goes before it.
    void announceRefusal(const QString &message);

    // The last announcement: its name (the label's, or none for a refusal) and its text.
    QString name() const { return m_name; }
    QString text() const { return m_text; }

signals:
    // Each announcement, as readers are told it, whether one listens or not.
    void announced(const QString &name, const QString &text);

private:
    void show(const QString &name, const QString &text);

    ValueLabel *m_label;
    QString m_name;
    QString m_text;
};
