// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorbuttons.h"

#include "calculatorengine.h"

namespace {

void number(CalculatorEngine &engine, const QString &caption)
{
    engine.Number(caption);
}

void operation(CalculatorEngine &engine, const QString &caption)
{
    engine.Operator(caption);
}

template<void (CalculatorEngine::*run)()> void plain(CalculatorEngine &engine, const QString &)
{
    (engine.*run)();
}

constexpr qreal captionPoints = 9.75;
// The Greek letter is drawn a size larger, as the symbol face it stands for was.
constexpr qreal piPoints = 11.25;

// Columns and rows of the pad, in twips.
constexpr int column0 = 120, column1 = 720, column2 = 1320, column3 = 2040, column4 = 2640,
              column5 = 3360;
constexpr int row0 = 600, row1 = 1200, row2 = 1800, row3 = 2400;

const std::array<CalculatorButton, calculatorButtonCount> buttons = { {
    { "Number(0)", u"0", column0, row3, captionPoints, number, "0", { Qt::Key_0 },
        u"Cifra 0 (tecla 0)" },
    { "Number(1)", u"1", column0, row2, captionPoints, number, "1", { Qt::Key_1 },
        u"Cifra 1 (tecla 1)" },
    { "Number(2)", u"2", column1, row2, captionPoints, number, "2", { Qt::Key_2 },
        u"Cifra 2 (tecla 2)" },
    { "Number(3)", u"3", column2, row2, captionPoints, number, "3", { Qt::Key_3 },
        u"Cifra 3 (tecla 3)" },
    { "Number(4)", u"4", column0, row1, captionPoints, number, "4", { Qt::Key_4 },
        u"Cifra 4 (tecla 4)" },
    { "Number(5)", u"5", column1, row1, captionPoints, number, "5", { Qt::Key_5 },
        u"Cifra 5 (tecla 5)" },
    { "Number(6)", u"6", column2, row1, captionPoints, number, "6", { Qt::Key_6 },
        u"Cifra 6 (tecla 6)" },
    { "Number(7)", u"7", column0, row0, captionPoints, number, "7", { Qt::Key_7 },
        u"Cifra 7 (tecla 7)" },
    { "Number(8)", u"8", column1, row0, captionPoints, number, "8", { Qt::Key_8 },
        u"Cifra 8 (tecla 8)" },
    { "Number(9)", u"9", column2, row0, captionPoints, number, "9", { Qt::Key_9 },
        u"Cifra 9 (tecla 9)" },
    { "Cancel", u"C", column3, row0, captionPoints, plain<&CalculatorEngine::Cancel>, "C",
        { Qt::Key_Escape }, u"Borrar todo (tecla Esc)" },
    { "CancelEntry", u"CE", column4, row0, captionPoints, plain<&CalculatorEngine::CancelEntry>,
        "CE", { Qt::Key_Delete }, u"Borrar entrada (tecla Supr)" },
    { "Operator(1)", u"+", column3, row1, captionPoints, operation, "+", { Qt::Key_Plus },
        u"Sumar (tecla +)" },
    { "Operator(3)", u"-", column4, row1, captionPoints, operation, "-", { Qt::Key_Minus },
        u"Restar (tecla -)" },
    { "Operator(2)", u"*", column3, row2, captionPoints, operation, "*",
        { Qt::Key_Asterisk, Qt::Key_X }, u"Multiplicar (teclas * y X)" },
    { "Operator(0)", u"/", column4, row2, captionPoints, operation, "/", { Qt::Key_Slash },
        u"Dividir (tecla /)" },
    { "Operator(4)", u"=", column3, row3, captionPoints, operation, "=",
        { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Equal }, u"Igual (teclas Intro y =)" },
    { "Percent", u"%", column4, row3, captionPoints, plain<&CalculatorEngine::Percent>, "%",
        { Qt::Key_Percent }, u"Porcentaje (tecla %)" },
    // Both separators mean the decimal point, whatever the locale writes.
    { "Decimal", u".", column1, row3, captionPoints, plain<&CalculatorEngine::Decimal>, ".",
        { Qt::Key_Period, Qt::Key_Comma }, u"Separador decimal (teclas , y .)" },
    // The letter pi itself: no symbol-charset face is needed to draw it, and a screen reader gets
    // a word it can say.
    { "Pi", u"\u03C0", column2, row3, piPoints, plain<&CalculatorEngine::Pi>, "pi", { Qt::Key_P },
        u"Número pi (tecla P)" },
    // A Spanish layout has ^ only as a dead key, which arrives on its own outside text fields on
    // X11; Y needs no dead key on any layout.
    { "Operator(7)", u"x^y", column5, row3, captionPoints, operation, "x^y",
        { Qt::Key_AsciiCircum, Qt::Key_Dead_Circumflex, Qt::Key_Y }, u"Potencia (teclas ^ e Y)" },
    { "Inverso", u"1/x", column5, row2, captionPoints, plain<&CalculatorEngine::Reciprocal>, "1/x",
        { Qt::Key_R }, u"Inverso (tecla R)" },
    { "Cuadrado", u"x^2", column5, row0, captionPoints, plain<&CalculatorEngine::Square>, "x^2",
        { Qt::Key_Q }, u"Cuadrado (tecla Q)" },
    { "Cubo", u"x^3", column5, row1, captionPoints, plain<&CalculatorEngine::Cube>, "x^3", {},
        u"Cubo" },
} };

} // namespace

const std::array<CalculatorButton, calculatorButtonCount> &calculatorButtons()
{
    return buttons;
}
