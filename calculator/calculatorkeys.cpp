// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorkeys.h"

#include "calculatorbuttons.h"
#include "calculatorengine.h"

namespace {

// Backspace is the one key without a button.
const QString backspaceKey = QStringLiteral("bs");

} // namespace

bool pressKey(CalculatorEngine &engine, const QString &key)
{
    if (key == backspaceKey) {
        engine.Retroceso();
        return true;
    }
    const CalculatorButton *button = buttonForKey(key);
    if (!button)
        return false;
    button->operation(engine, button->captionText());
    return true;
}

QString keyForKeyboard(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
    if (text == QLatin1String("^"))
        qtKey = Qt::Key_AsciiCircum;
    else if (qtKey == 0 && text.size() == 1)
        qtKey = text.front().toUpper().unicode(); // Qt's key codes of Latin-1 are their letters
    if (qtKey == Qt::Key_Backspace)
        return backspaceKey;
    for (const CalculatorButton &button : calculatorButtons()) {
        for (const Qt::Key key : button.keyboardKeys) {
            if (key != 0 && key == qtKey)
                return button.keyName();
        }
    }
    return QString();
}
