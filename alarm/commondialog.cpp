// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "commondialog.h"

CommonDialog::CommonDialog(FontChooser &chooser, QWidget *parent)
    : m_chooser(chooser)
    , m_parent(parent)
{
}

bool CommonDialog::ShowFont()
{
    // Effects alone (0x100) asks for neither screen nor printer fonts, so it fails here before any
    // chooser opens.
    if ((Flags & (FontFlags::ScreenFonts | FontFlags::PrinterFonts)) == 0)
        return false;
    // The chooser starts from the opensOn widget's font, not from these members, so FontName and
    // the rest set before the call do not seed it.
    const std::optional<FontChoice> choice
        = m_chooser.chooseFont(Flags, fontChoiceOf(m_opensOn), m_parent);
    if (!choice)
        return !CancelError;
    FontName = choice->name;
    FontSize = choice->size;
    Color = choice->color;
    FontBold = choice->bold;
    FontItalic = choice->italic;
    FontUnderline = choice->underline;
    FontStrikethru = choice->strikethru;
    return true;
}
