// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "fontchoice.h"

#include <QColor>
#include <QString>

class QWidget;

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
