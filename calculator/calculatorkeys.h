// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <Qt>
#include <QString>

class CalculatorEngine;

// The calculator's keys by name, as calc-driver reads them: the captions "0" to "9", ".", "+",
// "-", "*", "/", "=", "x^y", "%", "C", "CE", "x^2", "x^3", "1/x", the word "pi" for the pi key
// and "bs" for Backspace (Retroceso, which has no button). The buttons' names and keys are those
// of the pad's table (calculatorbuttons.h).

// Runs the engine operation of the key named; false, with nothing done, for a name that is no key.
bool pressKey(CalculatorEngine &engine, const QString &key);

// The key a key of the keyboard stands for, by the names above; empty for none. Shift and the
// keypad do not change a key; with Ctrl, Alt or Meta held no key is a calculator key.
//
// text is what the key types. A "^" is x^y whatever key types it: on Windows a dead ^ gives
// no key of its own, and the key after it (a digit, Space) types the "^" instead; that key's
// own character then comes as a text with no key, which counts as the key of that character.
QString keyForKeyboard(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text = QString());
