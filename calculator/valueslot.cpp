// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "valueslot.h"

#include "texts/numbertexts.h"

// A text slot keeps the text as given; toNumber parses it on each call under the locale passed
// then, so one slot can yield different numbers in different locales.
ValueSlot ValueSlot::fromText(const QString &text)
{
    ValueSlot slot;
    slot.m_kind = Kind::Text;
    slot.m_text = text;
    return slot;
}

ValueSlot ValueSlot::fromNumber(double number)
{
    ValueSlot slot;
    slot.m_kind = Kind::Number;
    slot.m_number = number;
    return slot;
}

// An empty slot counts as 0. The return after the switch is reached only for a kind the switch
// does not name.
double ValueSlot::toNumber(const QLocale &locale) const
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

// An empty slot gives a null QString.
QString ValueSlot::toText(const QLocale &locale) const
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
