// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "fontchoice.h"
#include "fontlists.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

// The font chooser: a small modal dialog in Spanish with the font list, the style, the size, the
// effects (underline, strike-through, one of the 16 standard colours) and a sample. The effects
// show only when the flags ask for them. It opens on the font it is given, so that Aceptar with
// no change returns that font as it was.
class FontDialog : public QDialog
{
    Q_OBJECT

public:
    FontDialog(int flags, const FontChoice &start, QWidget *parent = nullptr);

    // The current selection. The size is nothing while the size field does not read.
    FontChoice choice() const;
    bool sizeIsValid() const;

private:
    QLayout *createLists(const QStringList &families);
    QLayout *createButtons();
    QGroupBox *createEffects(const QColor &startColor);
    QGroupBox *createSample();
    void openOn(const QStringList &families, const FontChoice &start);

    void showStyles(const QString &family);
    void styleChosen(int row);
    void familyTyped(const QString &typed);
    void sizeTyped();
    void updateSample();
    // The size in the size field, where it reads as a size the chooser offers.
    std::optional<float> typedSize() const;

    QLineEdit *m_family = nullptr;
    QListWidget *m_families = nullptr;
    QLineEdit *m_style = nullptr;
    QListWidget *m_styles = nullptr;
    QLineEdit *m_size = nullptr;
    QListWidget *m_sizes = nullptr;
    QGroupBox *m_effects = nullptr;
    QCheckBox *m_strikethru = nullptr;
    QCheckBox *m_underline = nullptr;
    QComboBox *m_colors = nullptr;
    QLabel *m_sample = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_accept = nullptr;
    FontChoice m_start;
    // The rows of the style list, as it shows them.
    QList<StyleRow> m_styleRows;
    // The weight and slant chosen: the start's until a style is picked from the list.
    bool m_bold;
    bool m_italic;
};

// The chooser the program uses: the dialog above, opened modally.
class DialogFontChooser : public FontChooser
{
public:
    std::optional<FontChoice> chooseFont(
        int flags, const FontChoice &start, QWidget *parent) override;
};
