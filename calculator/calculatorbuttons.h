// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <Qt>
#include <QString>

#include <array>
#include <cstddef>

class CalculatorEngine;

// One button of the calculator's pad: everything the window, the keyboard and screen readers
// need to know about it. The window builds its buttons from these rows, the keyboard finds its
// keys here (keyForKeyboard) and pressKey() runs the operations named here.
struct CalculatorButton
{
    // What a click does: the button's engine operation, given the button's caption. Only Number
    // and Operator read the caption (the digit and operator captions are the engine's contract).
    using Operation = void (*)(CalculatorEngine &engine, const QString &caption);

    const char *objectName; // "Number(7)": how tests and accessibility tools find the button
    const char16_t *caption;
    int leftTwips;
    int topTwips;
    qreal points; // the caption's size in "Times New Roman"
    Operation operation;
    // The key's name, as calc-driver reads it (keyNamed), which is also what screen readers say
    // for the caption: the caption itself, or "pi" for the Greek letter.
    const char *key;
    std::array<Qt::Key, 3> keyboardKeys; // the keyboard's keys for it; unused places are 0
    const char16_t *description; // what it does and its keys, for screen readers

    QString captionText() const { return QString::fromUtf16(caption); }
    QString keyName() const { return QString::fromLatin1(key); }
    QString descriptionText() const { return QString::fromUtf16(description); }
};

constexpr std::size_t calculatorButtonCount = 24;

// The buttons in focus order: "0" to "9", "C", "CE", "+", "-", "*", "/", "=", "%", ".", pi,
// "x^y", "1/x", "x^2", "x^3".
const std::array<CalculatorButton, calculatorButtonCount> &calculatorButtons();
