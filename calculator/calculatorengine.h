// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "operand.h"

#include <QString>

class Services;

// The key logic of a chain calculator: operators apply strictly left to right as they arrive,
// with no precedence (8 + 2 * 3 = 30). The readout text is also the entry buffer: digits are
// written into it and every operand is read back from it, so a value is exactly what was shown.
//
// Each key is one call taking the key's caption as it stands ("7", "+", "x^y" ...). Number texts
// follow the default locale (QLocale()), read afresh on every key. Two operations have no button:
// Backspace (the key) and Paste (a number from the clipboard).
//
// At the edges: a division by zero, 1/x of zero, and any step whose result is not a finite number
// (an overflow, a power without a real result, 0 to a negative power) show a warning box titled
// "Calculadora" and leave the shown value in place; the readout never shows infinity or NaN. A
// digit, the decimal point or Backspace that would edit a shown number with an exponent (the
// result of a function key, or a paste) is refused with a beep and changes nothing: it would
// go into the exponent, and 1E+48 would become 1E+485.
class CalculatorEngine
{
public:
    enum class InputTag {
        None, // "NONE": started or cleared
        Nums, // "NUMS": a number is being entered or has just been shown
        Neg, // "NEG": a minus sign was entered as the sign of the next number
        Ops, // "OPS": an operator key came last
        Ce, // "CE": the entry was cleared
    };

    // What the last key did, for screen readers: a key typed into the entry (a digit, the
    // decimal point, Backspace) the reader echoes itself; a result (any other key, a paste) is
    // told; a refused key beeped and changed nothing.
    enum class KeyEffect {
        Typed,
        Result,
        Refused,
    };

    struct State
    {
        Operand Operand1; // the first operand, then the running result
        Operand Operand2;
        bool DecimalMode = false; // digits go after the separator
        qint16 OperandCount = 0; // stops at its maximum rather than overflowing
        InputTag InputState = InputTag::None;
        QString PendingOperator = QStringLiteral(" ");
    };

    explicit CalculatorEngine(Services &services);

    const QString &readout() const { return m_readout; }
    const State &state() const { return m_state; }
    KeyEffect lastKeyEffect() const { return m_lastKeyEffect; }
    // Whether the readout shows a number with an exponent ("1E+48"): the shown text cannot be
    // edited then, as a digit would go into the exponent.
    bool readoutShowsExponent() const;

    void Load();
    void Number(const QString &digit);
    void Decimal();
    void Operator(const QString &caption);
    void Percent();
    void Cancel();
    void CancelEntry();
    void Pi();
    void Square();
    void Cube();
    void Reciprocal();

    // Edits the number being typed, and does nothing unless one is. A number is being
    // typed from a digit or decimal point key until any other key, and a pasted one is as if
    // typed; a Backspace that leaves no digit clears the entry (CancelEntry) and ends the typing.
    void Backspace();
    // Shows a number from the clipboard as Pi shows its own: the readout is its text and the next
    // operator key takes it as an operand. The keys after it continue it as if it had been typed
    // (DecimalMode is whether the text holds the separator). A value that is not finite changes
    // nothing.
    void Paste(double value);

    // The readout as a number to copy: without the separator a typed number ends with ("8," gives
    // "8").
    QString readoutForCopy() const;

private:
    // Refuses a key that would edit a shown exponent (the beep); true when refused.
    bool refusesEditingExponent();
    void countOperand();
    // Shows the warning for a result that is not finite and returns false; true for a finite one.
    bool checkFinite(double result);
    void showFunctionResult(double result);
    void showWarning(const QString &prompt);

    Services &m_services;
    State m_state;
    QString m_readout;
    bool m_typingNumber = false; // since the last digit, decimal point or paste, only Backspace
    KeyEffect m_lastKeyEffect = KeyEffect::Typed;
};
