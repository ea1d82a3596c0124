// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QLocale>
#include <QString>

// An operand of the calculator: empty, a text captured from the readout, or a number. An operand
// captured as text is read back with TextToNumber each time it is used as a number, so what was
// shown is what is computed with.
class Operand
{
public:
    enum class Kind {
        Empty,
        Text,
        Number,
    };

    Operand() = default;
    static Operand fromText(const QString &text);
    static Operand fromNumber(double number);

    Kind kind() const { return m_kind; }
    // Empty is 0, a text is TextToNumber of it, a number itself.
    double toNumber(const QLocale &locale = QLocale()) const;
    // Empty is the empty text, a text itself, a number NumberToText of it.
    QString toText(const QLocale &locale = QLocale()) const;

private:
    Kind m_kind = Kind::Empty;
    QString m_text;
    double m_number = 0;
};
