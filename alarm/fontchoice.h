// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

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

// Flags the font chooser understands.
namespace FontFlags {
constexpr int ScreenFonts = 0x1;
constexpr int PrinterFonts = 0x2;
constexpr int Effects = 0x100; // underline, strike-through and colour
} // namespace FontFlags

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
