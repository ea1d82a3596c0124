#include "commondialog.h"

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

CommonDialog::CommonDialog(FontChooser &chooser, QWidget *parent)
    : m_chooser(chooser)
    , m_parent(parent)
{
}

bool CommonDialog::ShowFont()
{
    if ((Flags & (FontFlags::ScreenFonts | FontFlags::PrinterFonts)) == 0)
        return false;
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
