// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QLabel>

// A label that shows a value under a name of its own: the calculator's readout ("Resultado"),
// the clock ("Hora"). Screen readers get the name, then the value as the label's description and
// as its text, and are told of each new value; Accessibility::install() gives readers that view.
// To a mouse user it is a plain label.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(const QString &accessibleName, QWidget *parent = nullptr);

    QString value() const { return text(); }
    // Shows value and, where it differs from the value shown, draws it at once, tells readers
    // and valueChanged; returns whether it differed.
    bool setValue(const QString &value);

signals:
    void valueChanged(const QString &value);

private:
    void drawNow(const QString &value);
};
