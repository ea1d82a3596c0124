// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QPointer>
#include <QWidget>

class ValueLabel;

// An area that reacts to a press of the left mouse button, such as Horiva's background. Screen
// readers see a button under the given name, whose press action emits pressed() as a click does
// (Accessibility::install() gives readers that view). It takes the keyboard focus from the
// keyboard or when its window is activated, so that readers present it, but draws no focus
// frame and handles no key: keys go on to its window, as they would with nothing focused.
class PressableArea : public QWidget
{
    Q_OBJECT

public:
    explicit PressableArea(const QString &accessibleName, QWidget *parent = nullptr);

    // Readers get label's name and value as this area's description ("Hora 8:03:59"), read when
    // they ask: a value that changes every second is not told every second.
    void describeWith(ValueLabel *label);
    ValueLabel *describingLabel() const { return m_describingLabel; }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<ValueLabel> m_describingLabel;
};
