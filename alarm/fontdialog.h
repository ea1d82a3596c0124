#pragma once

#include "commondialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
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
    void showStyles(const QString &family);
    void styleChosen(int row);
    void sizeTyped(const QString &text);
    void updateSample();

    QListWidget *m_families;
    QListWidget *m_styles;
    QLineEdit *m_size;
    QListWidget *m_sizes;
    QGroupBox *m_effects;
    QCheckBox *m_strikethru;
    QCheckBox *m_underline;
    QComboBox *m_colors;
    QLabel *m_sample;
    QDialogButtonBox *m_buttons;
    QPushButton *m_accept;
    FontChoice m_start;
    // The weight and slant chosen: the start's until a style is picked from the list.
    bool m_bold;
    bool m_italic;
};

// The font database's families as the chooser lists them: each once, by its own name. A
// foundry tag ("Nimbus Sans [URW ]") stays only where two known foundries make a family of the
// same name; the database's spellings of one foundry ("urw", "URW ") and its unknown one
// ("UKWN") count as one.
QStringList listedFamilies(const QStringList &databaseFamilies);

// A style as the database names it ("Bold Italic", "Condensed Oblique"), in Spanish.
QString spanishStyleName(const QString &style);

// A ground on which text in colour shows: ground itself where the two differ enough, otherwise
// white or black, whichever differs more from colour.
QColor sampleGround(const QColor &colour, const QColor &ground);

// The chooser the program uses: the dialog above, opened modally.
class DialogFontChooser : public FontChooser
{
public:
    std::optional<FontChoice> chooseFont(
        int flags, const FontChoice &start, QWidget *parent) override;
};
