#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

// What a font chooser returns, and the font it opens on.
struct FontChoice
{
    QString name;
    float size = 0; // points
    QColor color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// The chooser itself, apart from the dialog's members so that tests can script its answer.
class FontChooser
{
public:
    virtual ~FontChooser() = default;
    // Opens the chooser (modal) on the font start describes and returns the choice, or nothing
    // on Cancel.
    virtual std::optional<FontChoice> chooseFont(
        int flags, const FontChoice &start, QWidget *parent)
        = 0;
};

// The point sizes a font chooser offers and the time label takes: up to the largest size whose
// height in twips (20 a point) still fits in 16 bits, 32 767 twips.
constexpr float MinimumFontSize = 1;
constexpr float MaximumFontSize = 1638;

inline bool isFontSizeInRange(float points)
{
    return points >= MinimumFontSize && points <= MaximumFontSize;
}

// The font and text colour widget shows (the desktop's font with no widget).
FontChoice fontChoiceOf(const QWidget *widget);

// Flags the font chooser understands.
namespace FontFlags {
constexpr int ScreenFonts = 0x1;
constexpr int PrinterFonts = 0x2;
constexpr int Effects = 0x100; // underline, strike-through and colour
} // namespace FontFlags

// The common dialog control, reduced to its font chooser. Set the members, call ShowFont, read
// the members back.
class CommonDialog
{
public:
    explicit CommonDialog(FontChooser &chooser, QWidget *parent = nullptr);

    // With CancelError set, Cancel is an error: ShowFont returns false. Without it ShowFont
    // returns true on Cancel and leaves the members as they were.
    bool CancelError = false;
    int Flags = 0;
    QString FontName;
    float FontSize = 0;
    QColor Color = Qt::black;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;

    // The chooser opens on this widget's font and text colour, so that accepting it unchanged
    // changes nothing. Without one it opens on the desktop's font.
    void opensOn(const QWidget *widget) { m_opensOn = widget; }

    // Opens the font chooser. False on an error: Cancel with CancelError set, or Flags asking
    // for no fonts at all (neither screen nor printer fonts).
    bool ShowFont();

private:
    FontChooser &m_chooser;
    QWidget *m_parent;
    const QWidget *m_opensOn = nullptr;
};
