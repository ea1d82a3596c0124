// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "fontchoice.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

FontChoice fontChoiceOf(const QWidget *widget)
{
    const QFont font = widget ? widget->font() : QApplication::font();
    FontChoice choice;
    choice.name = font.family();
    // A font sized in pixels has no point size; the size it shows at is taken instead.
    choice.size = float(font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF());
    choice.color = widget ? widget->palette().color(widget->foregroundRole())
                          : QApplication::palette().color(QPalette::WindowText);
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikethru = font.strikeOut();
    return choice;
}
