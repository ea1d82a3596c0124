// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "operand.h"

#include "texts/numbertexts.h"

// Builds operands of the three kinds and converts them on demand. A text operand keeps the readout
// string and parses it again with TextToNumber in the given locale on each use. A number operand
// is formatted with NumberToText only when it is read as text.
Operand Operand::fromText(const QString &text)
{
    Operand operand;
    operand.m_kind = Kind::Text;
    operand.m_text = text;
    return operand;
}

Operand Operand::fromNumber(double number)
{
    Operand operand;
    operand.m_kind = Kind::Number;
    operand.m_number = number;
    return operand;
}

double Operand::toNumber(const QLocale &locale) const
{
    switch (m_kind) {
    case Kind::Empty:
        return 0;
    case Kind::Text:
        return TextToNumber(m_text, locale);
    case Kind::Number:
        return m_number;
    }
    return 0;
}

QString Operand::toText(const QLocale &locale) const
{
    switch (m_kind) {
    case Kind::Empty:
        return QString();
    case Kind::Text:
        return m_text;
    case Kind::Number:
        return NumberToText(m_number, locale);
    }
    return QString();
}
