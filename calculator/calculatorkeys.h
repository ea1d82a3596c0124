// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "calculatorbuttons.h"

#include <Qt>
#include <QStringView>

#include <cstddef>
#include <optional>

class CalculatorEngine;

// A key of the calculator: a button of the pad, by its index in calculatorButtons(), or
// Backspace, the one key without a button, just after them. The buttons' names and keyboard
// keys are those of the pad's table (calculatorbuttons.h); Backspace is named "bs".
using CalculatorKey = std::size_t;
constexpr CalculatorKey backspaceKey = calculatorButtonCount;

// Runs the engine operation of the key; a button's is given the caption of its row, since the
// digit and operator captions are the engine's contract.
void pressKey(CalculatorEngine &engine, CalculatorKey key);

// The key by its name, as calc-driver reads it: the captions "0" to "9", ".", "+", "-", "*", "/",
// "=", "x^y", "%", "C", "CE", "x^2", "x^3", "1/x", the word "pi" for the pi key and "bs" for
// Backspace. Nothing for a name of no key.
std::optional<CalculatorKey> keyNamed(QStringView name);

// The key a key of the keyboard stands for; nothing for none. Shift and the keypad do not change
// a key; with Ctrl, Alt or Meta held no key is a calculator key.
//
// text is what the key types. A "^" is x^y whatever key types it: on Windows a dead ^ gives
// no key of its own, and the key after it (a digit, Space) types the "^" instead; that key's
// own character then comes as a text with no key, which counts as the key of that character.
std::optional<CalculatorKey> keyForKeyboard(
    int qtKey, Qt::KeyboardModifiers modifiers, const QString &text = QString());
