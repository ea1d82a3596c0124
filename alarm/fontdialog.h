#pragma once

#include "commondialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The font chooser: a small modal dialog in Spanish with the font list, the style, the size, the
// effects (underline, strike-through, one of the 16 standard colours) and a sample. The effects
// show only when the flags ask for them.
class FontDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FontDialog(int flags, QWidget *parent = nullptr);

    // The current selection. The size is nothing while the size field does not read.
    FontChoice choice() const;
    bool sizeIsValid() const;

private:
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
    QPushButton *m_accept;
    bool m_withEffects;
};

// The chooser the program uses: the dialog above, opened modally.
class DialogFontChooser : public FontChooser
{
public:
    std::optional<FontChoice> chooseFont(int flags, QWidget *parent) override;
};
