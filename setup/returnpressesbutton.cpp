// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "returnpressesbutton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

bool ReturnPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier; any other modifier makes it another key.
    const bool unmodified = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!button || !isReturn || !unmodified)
        return false;
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
        key->isAutoRepeat(), static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(button, &space);
    // A key the button leaves alone goes on as Return, to the button and then its parents.
    return space.isAccepted();
}
