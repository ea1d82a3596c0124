// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorkeys.h"

#include "calculatorengine.h"

// Maps key names and keyboard events to calculator keys and runs them on the engine. A key is an
// index into calculatorButtons(), and backspaceKey sits one past the last index. Because of that,
// each function here checks for Backspace before it looks anything up in the table.
void pressKey(CalculatorEngine &engine, CalculatorKey key)
{
    if (key == backspaceKey) {
        engine.Backspace();
        return;
    }
    // Backspace was handled above, so key is a valid row of the table here.
    const CalculatorButton &button = calculatorButtons()[key];
    button.operation(engine, button.captionText());
}

std::optional<CalculatorKey> keyNamed(QStringView name)
{
    if (name == u"bs")
        return backspaceKey;
    const auto &buttons = calculatorButtons();
    for (CalculatorKey key = 0; key < buttons.size(); ++key) {
        if (name == QLatin1String(buttons[key].key))
            return key;
    }
    return std::nullopt;
}

std::optional<CalculatorKey> keyForKeyboard(
    int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // A "^" text wins over the key code, since a dead ^ arrives on the key after it. A text with
    // no key code counts as its character, upper-cased to match Qt's code for a letter.
    if (text == QLatin1String("^"))
        qtKey = Qt::Key_AsciiCircum;
    else if (qtKey == 0 && text.size() == 1)
        qtKey = text.front().toUpper().unicode(); // Qt's key codes of Latin-1 are their letters
    if (qtKey == Qt::Key_Backspace)
        return backspaceKey;
    const auto &buttons = calculatorButtons();
    for (CalculatorKey key = 0; key < buttons.size(); ++key) {
        for (const Qt::Key keyboardKey : buttons[key].keyboardKeys) {
            if (keyboardKey != 0 && keyboardKey == qtKey)
                return key;
        }
    }
    return std::nullopt;
}
