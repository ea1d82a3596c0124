// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorengine.h"

#include "texts/numbertexts.h"
#include "services/services.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString title = QStringLiteral("Calculadora");

QString zeroText()
{
    return FormatZero(QStringLiteral("0."));
}

// x to the power y, the same double on every platform. MinGW-w64's pow is off by tens of units
// in the last place for large powers, enough to change the fifteenth digit shown; its long
// double pow, rounded once to double, gives what glibc's pow gives.
double power(double x, double y)
{
#ifdef __MINGW32__
    return static_cast<double>(std::pow(static_cast<long double>(x), static_cast<long double>(y)));
#else
    return std::pow(x, y);
#endif
}

// The pending operation on the running result x and the new operand y; none for a caption that
// names no operation (the space left by Load).
std::optional<double> applyOperator(const QString &pending, double x, double y)
{
    if (pending == u"+")
        return x + y;
    if (pending == u"-")
        return x - y;
    if (pending == u"*" || pending == u"%")
        return x * y;
    if (pending == u"/")
        return x / y;
    if (pending == u"x^y")
        return power(x, y);
    if (pending == u"=")
        return y;
    return std::nullopt;
}

} // namespace

CalculatorEngine::CalculatorEngine(Services &services)
    : m_services(services)
{
    m_readout = zeroText();
}

void CalculatorEngine::Load()
{
    m_lastKeyEffect = KeyEffect::Typed; // nothing to tell as the window opens
    m_typingNumber = false;
    // The operands are kept: only Cancel clears them.
    m_state.DecimalMode = false;
    m_state.OperandCount = 0;
    m_state.InputState = InputTag::None;
    m_state.PendingOperator = QStringLiteral(" ");
    m_readout = zeroText();
}

void CalculatorEngine::Cancel()
{
    m_readout = zeroText();
    m_state.Operand1 = Operand::fromNumber(0);
    m_state.Operand2 = Operand::fromNumber(0);
    Load();
    m_lastKeyEffect = KeyEffect::Result;
}

void CalculatorEngine::CancelEntry()
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    m_readout = zeroText();
    m_state.DecimalMode = false;
    m_state.InputState = InputTag::Ce;
}

bool CalculatorEngine::readoutShowsExponent() const
{
    return m_readout.contains(u'E');
}

bool CalculatorEngine::refusesEditingExponent()
{
    // Only a number shown as an entry ("NUMS") is edited; after any other key a digit starts a
    // new number.
    if (m_state.InputState != InputTag::Nums || !readoutShowsExponent())
        return false;
    m_lastKeyEffect = KeyEffect::Refused;
    m_services.SoundBeep();
    return true;
}

void CalculatorEngine::Number(const QString &digit)
{
    if (refusesEditingExponent())
        return;
    m_lastKeyEffect = KeyEffect::Typed;
    const bool signPending = m_state.InputState == InputTag::Neg;
    const QString separator = DecimalSeparator();
    if (m_state.InputState != InputTag::Nums) {
        m_readout = separator;
        m_state.DecimalMode = false;
    }
    if (m_state.DecimalMode) {
        m_readout += digit;
    } else {
        // The integer part grows in front of the separator; whatever followed it is dropped.
        // A readout without a separator (a whole result) is all integer part.
        const qsizetype separatorAt = m_readout.indexOf(separator);
        const QString integerPart = separatorAt < 0 ? m_readout : m_readout.left(separatorAt);
        m_readout = integerPart + digit + separator;
    }
    if (signPending)
        m_readout.prepend(u'-');
    m_state.InputState = InputTag::Nums;
    m_typingNumber = true;
}

void CalculatorEngine::Decimal()
{
    if (refusesEditingExponent())
        return;
    m_lastKeyEffect = KeyEffect::Typed;
    if (m_state.InputState == InputTag::Neg)
        m_readout = FormatZero(QStringLiteral("-0."));
    else if (m_state.InputState != InputTag::Nums)
        m_readout = zeroText();
    m_state.DecimalMode = true;
    m_state.InputState = InputTag::Nums;
    m_typingNumber = true;
}

void CalculatorEngine::countOperand()
{
    if (m_state.OperandCount < std::numeric_limits<qint16>::max())
        ++m_state.OperandCount;
}

void CalculatorEngine::Operator(const QString &caption)
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    if (m_state.InputState == InputTag::Nums)
        countOperand();

    if (m_state.OperandCount == 0) {
        // An operator before any number is only recorded, but a minus is the sign of the next one.
        if (m_state.InputState != InputTag::Neg && caption == u"-") {
            m_readout.prepend(u'-');
            m_state.InputState = InputTag::Neg;
        }
    } else if (m_state.OperandCount == 1) {
        m_state.Operand1 = Operand::fromText(m_readout);
        if (m_state.PendingOperator != u"=" && m_state.InputState != InputTag::Nums
            && caption == u"-") {
            m_readout = QStringLiteral("-");
            m_state.InputState = InputTag::Neg;
        }
    } else if (m_state.OperandCount == 2) {
        // The readout is still the text shown when the key came: only counts 0 and 1 rewrite it.
        m_state.Operand2 = Operand::fromText(m_readout);
        const double x = m_state.Operand1.toNumber();
        const double y = m_state.Operand2.toNumber();
        if (m_state.PendingOperator == u"/" && y == 0) {
            showWarning(QStringLiteral("No se puede dividir entre cero"));
        } else if (const auto result = applyOperator(m_state.PendingOperator, x, y)) {
            if (checkFinite(*result))
                m_state.Operand1 = Operand::fromNumber(*result);
        }
        // After an error Operand1 is unchanged and shown as it stands (a captured "8," as "8,").
        m_readout = m_state.Operand1.toText();
        m_state.OperandCount = 1;
    }

    if (m_state.InputState != InputTag::Neg) {
        m_state.InputState = InputTag::Ops;
        m_state.PendingOperator = caption;
    }
}

void CalculatorEngine::Percent()
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    const double result = TextToNumber(m_readout) / 100;
    if (!checkFinite(result))
        return;
    // The pending operation becomes a multiplication by the percentage.
    m_readout = NumberToText(result);
    m_state.InputState = InputTag::Ops;
    m_state.PendingOperator = QStringLiteral("%");
    countOperand();
    m_state.DecimalMode = true;
}

void CalculatorEngine::Pi()
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    // The key's own constant, fifteen significant digits: not the double nearest to pi.
    m_readout = NumberToText(3.14159265358979);
    m_state.InputState = InputTag::Nums;
}

void CalculatorEngine::Square()
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    showFunctionResult(power(TextToNumber(m_readout), 2.0));
}

void CalculatorEngine::Cube()
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    showFunctionResult(power(TextToNumber(m_readout), 3.0));
}

void CalculatorEngine::Reciprocal()
{
    m_lastKeyEffect = KeyEffect::Result;
    m_typingNumber = false;
    const double value = TextToNumber(m_readout);
    if (value == 0) {
        showWarning(QStringLiteral("No se puede dividir entre cero"));
        return;
    }
    showFunctionResult(1 / value);
}

void CalculatorEngine::Backspace()
{
    m_lastKeyEffect = KeyEffect::Typed;
    if (!m_typingNumber || refusesEditingExponent())
        return;
    const QString separator = DecimalSeparator();
    if (m_state.DecimalMode) {
        // Off the separator, the next digit grows the integer part again.
        if (m_readout.endsWith(separator))
            m_state.DecimalMode = false;
        else
            m_readout.chop(1);
    } else {
        // The integer part ends at the first separator; what follows it is the decimal part.
        const qsizetype separatorAt = m_readout.indexOf(separator);
        if (separatorAt > 0)
            m_readout.remove(separatorAt - 1, 1);
        else if (separatorAt < 0)
            m_readout.chop(1);
    }
    const bool anyDigit = std::any_of(
        m_readout.cbegin(), m_readout.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!anyDigit) {
        CancelEntry();
        m_lastKeyEffect = KeyEffect::Typed;
    }
}

void CalculatorEngine::Paste(double value)
{
    if (!std::isfinite(value))
        return;
    m_lastKeyEffect = KeyEffect::Result;
    // Keys after it continue it as if it had been typed, Backspace too.
    m_typingNumber = true;
    m_readout = NumberToText(value);
    m_state.InputState = InputTag::Nums;
    // The next digit goes on as if the number had been typed: after its separator when it has
    // one, else in front of the separator.
    m_state.DecimalMode = m_readout.contains(DecimalSeparator());
}

QString CalculatorEngine::readoutForCopy() const
{
    const QString separator = DecimalSeparator();
    return m_readout.endsWith(separator) ? m_readout.chopped(separator.size()) : m_readout;
}

void CalculatorEngine::showFunctionResult(double result)
{
    // The function keys leave DecimalMode, OperandCount and PendingOperator alone; with
    // InputState at "NUMS" the shown value counts as an operand at the next operator and the
    // next digit goes on editing the shown text.
    if (!checkFinite(result))
        return;
    m_readout = NumberToText(result);
    m_state.InputState = InputTag::Nums;
}

bool CalculatorEngine::checkFinite(double result)
{
    if (std::isinf(result)) {
        showWarning(QStringLiteral("Desbordamiento"));
        return false;
    }
    if (std::isnan(result)) {
        showWarning(QStringLiteral("Resultado no definido"));
        return false;
    }
    return true;
}

void CalculatorEngine::showWarning(const QString &prompt)
{
    m_services.ShowMessage(prompt, MessageStyle::Warning, title);
}
