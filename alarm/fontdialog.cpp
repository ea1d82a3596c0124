// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A 16 by 12 icon filled with the colour and outlined in black, so white and other light colours
// still show an edge in the colour list.
QIcon swatch(QRgb rgb)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The rectangle is shrunk by one pixel on the right and bottom because a one-pixel pen on the
    // full rectangle would fall outside the pixmap there.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// The label passes its mnemonic (the letter after &) to the buddy, so Alt with that letter focuses
// the buddy.
QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The faces of a family in the font database. A family the desktop substitutes has the faces of
// the one drawn in its place.
QList<FontFace> facesOf(const QString &family)
{
    QStringList styles = QFontDatabase::styles(family);
    // Where the database lists no styles for the family, the family Qt resolves for a QFont of
    // that name is asked instead.
    const QString drawn = styles.isEmpty() ? QFontInfo(QFont(family)).family() : family;
    if (styles.isEmpty())
        styles = QFontDatabase::styles(drawn);
    QList<FontFace> faces;
    for (const QString &style : std::as_const(styles)) {
        // QFontDatabase::italic() is false for an oblique face; the face's own font tells.
        const QFont face = QFontDatabase::font(drawn, style, 12);
        // The point size 12 only builds the font; just its weight and style are read.
        faces.append({ style, face.weight(), face.style() != QFont::StyleNormal });
    }
    return faces;
}

} // namespace

// m_bold and m_italic start from the start font so that showStyles, run when openOn selects the
// family, can pick the matching style row.
FontDialog::FontDialog(int flags, const FontChoice &start, QWidget *parent)
    : QDialog(parent)
    , m_start(start)
    , m_bold(start.bold)
    , m_italic(start.italic)
{
    setWindowTitle(QStringLiteral("Fuente"));
    setObjectName(QStringLiteral("FontDialog"));
    setModal(true);

    // The start name is passed as kept, so a family the database lacks still gets a row to open
    // on.
    const QStringList families = listedFamilies(QFontDatabase::families(), start.name);
    auto *top = new QHBoxLayout;
    top->addLayout(createLists(families), 1);
    top->addLayout(createButtons());
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(createEffects(start.color));
    bottom->addWidget(createSample(), 1);
    // Hidden effects also make choice() keep the start's colour, underline and strike-through.
    m_effects->setVisible((flags & FontFlags::Effects) != 0);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // These connections exist before openOn runs, so selecting the start family fills the style
    // list and setting the size field runs sizeTyped.
    connect(m_families, &QListWidget::currentTextChanged, this, &FontDialog::showStyles);
    connect(m_styles, &QListWidget::currentRowChanged, this, &FontDialog::styleChosen);
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString &size) {
        // Empty text, as when no row is current, leaves the field as typed; otherwise the field's
        // change runs sizeTyped, which reselects the same row with signals blocked.
        if (!size.isEmpty())
            m_size->setText(size);
    });
    connect(m_size, &QLineEdit::textChanged, this, &FontDialog::sizeTyped);
    connect(m_strikethru, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_colors, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);

    // openOn comes last, once every widget and connection exists, since it sets off the slots
    // above.
    openOn(families, start);
}

// Three columns as the classic chooser has them: a label, a field over the list, the list.
QLayout *FontDialog::createLists(const QStringList &families)
{
    m_family = new QLineEdit;
    m_families = new QListWidget;
    m_style = new QLineEdit;
    m_styles = new QListWidget;
    m_size = new QLineEdit;
    m_sizes = new QListWidget;
    m_families->addItems(families);
    // Sizes are written in the user's locale, the same locale typedSize reads them with.
    for (int size : ListedSizes)
        m_sizes->addItem(QLocale().toString(size));
    m_style->setReadOnly(true);

    m_family->setObjectName(QStringLiteral("family"));
    m_families->setObjectName(QStringLiteral("families"));
    m_style->setObjectName(QStringLiteral("style"));
    m_styles->setObjectName(QStringLiteral("styles"));
    m_size->setObjectName(QStringLiteral("size"));
    m_sizes->setObjectName(QStringLiteral("sizes"));
    // Screen readers name each field and list by the label above it, without the colon; Qt alone
    // names only a label's buddy, and with the colon.
    m_family->setAccessibleName(QStringLiteral("Fuente"));
    m_families->setAccessibleName(QStringLiteral("Fuente"));
    m_style->setAccessibleName(QStringLiteral("Estilo de fuente"));
    m_styles->setAccessibleName(QStringLiteral("Estilo de fuente"));
    m_size->setAccessibleName(QStringLiteral("Tamaño"));
    m_sizes->setAccessibleName(QStringLiteral("Tamaño"));

    // Sizes follow the dialog's font: lists ten lines high, columns as wide as what they hold.
    const QFontMetrics metrics = fontMetrics();
    // With a line spacing of 15 pixels each list is 150 pixels high.
    const int listHeight = metrics.lineSpacing() * 10;
    const auto column
        = [listHeight](const QString &label, QWidget *buddy, QLineEdit *field, QListWidget *list) {
              auto *layout = new QVBoxLayout;
              layout->setSpacing(2);
              layout->addWidget(buddyLabel(label, buddy));
              layout->addWidget(field);
              layout->addWidget(list);
              list->setFixedHeight(listHeight);
              return layout;
          };
    auto *lists = new QHBoxLayout;
    // Only the family column stretches. The style label's mnemonic focuses the list, since its
    // field is read-only; the other two focus their field.
    lists->addLayout(column(QStringLiteral("&Fuente:"), m_family, m_family, m_families), 1);
    lists->addLayout(column(QStringLiteral("&Estilo de fuente:"), m_styles, m_style, m_styles));
    lists->addLayout(column(QStringLiteral("Ta&maño:"), m_size, m_size, m_sizes));
    m_families->setMinimumWidth(metrics.averageCharWidth() * 30);
    m_styles->setFixedWidth(metrics.averageCharWidth() * 20);
    m_style->setFixedWidth(metrics.averageCharWidth() * 20);
    m_size->setFixedWidth(metrics.averageCharWidth() * 10);
    m_sizes->setFixedWidth(metrics.averageCharWidth() * 10);

    // Typing a name picks the first font that starts with it; picking a font shows its name.
    connect(m_families, &QListWidget::currentTextChanged, m_family, [this](const QString &name) {
        // While the field has focus the user is typing into it and familyTyped moves the row, so
        // the typed text is not overwritten with the full name.
        if (!m_family->hasFocus())
            m_family->setText(name);
    });
    // textEdited comes only from the user, not from setText above, so picking a family does not
    // search again.
    connect(m_family, &QLineEdit::textEdited, this, &FontDialog::familyTyped);
    connect(m_styles, &QListWidget::currentTextChanged, m_style, &QLineEdit::setText);
    return lists;
}

QLayout *FontDialog::createButtons()
{
    m_buttons = new QDialogButtonBox(Qt::Vertical);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    // m_accept is kept so that sizeTyped can disable it while the size does not read.
    m_accept = m_buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    m_buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    // As default button, Aceptar is pressed by Enter in the fields.
    m_accept->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_buttons);
    buttons->addStretch();
    return buttons;
}

QGroupBox *FontDialog::createEffects(const QColor &startColor)
{
    m_effects = new QGroupBox(QStringLiteral("Efectos"));
    m_strikethru = new QCheckBox(QStringLiteral("&Tachado"));
    m_underline = new QCheckBox(QStringLiteral("&Subrayado"));
    m_colors = new QComboBox;
    // Each item carries its colour as item data, which openOn finds with findData and choice()
    // reads with currentData.
    for (const NamedColor &color : StandardColors)
        m_colors->addItem(
            swatch(color.rgb), QString::fromUtf8(color.name), QColor::fromRgb(color.rgb));
    // A colour of the desktop's theme (light text on a dark theme) is kept as it is.
    if (startColor.isValid() && m_colors->findData(startColor) < 0)
        m_colors->addItem(swatch(startColor.rgb()), QStringLiteral("Personalizado"), startColor);
    m_strikethru->setObjectName(QStringLiteral("strikethru"));
    m_underline->setObjectName(QStringLiteral("underline"));
    m_colors->setObjectName(QStringLiteral("colors"));
    m_colors->setAccessibleName(QStringLiteral("Color"));

    auto *effects = new QVBoxLayout(m_effects);
    effects->addWidget(m_strikethru);
    effects->addWidget(m_underline);
    effects->addWidget(buddyLabel(QStringLiteral("&Color:"), m_colors));
    effects->addWidget(m_colors);
    return m_effects;
}

QGroupBox *FontDialog::createSample()
{
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"));
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    // Four and a half lines of the dialog's font, fixed so the dialog keeps its size whatever font
    // the sample shows.
    m_sample->setFixedHeight(fontMetrics().lineSpacing() * 9 / 2);
    m_sample->setMinimumWidth(fontMetrics().averageCharWidth() * 33);

    auto *sampleBox = new QGroupBox(QStringLiteral("Muestra"));
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample);
    return sampleBox;
}

void FontDialog::openOn(const QStringList &families, const FontChoice &start)
{
    // rowOfFamily gives -1 for a name missing from the list, such as an empty start name; row 0 is
    // taken then.
    m_families->setCurrentRow(std::max(0, rowOfFamily(families, start.name)));
    // A start size outside 1 to 1638, like the 0 of a default FontChoice, opens at 10 points; 'g'
    // with 6 digits writes 12 as 12, not 12.0000.
    m_size->setText(QLocale().toString(isFontSizeInRange(start.size) ? start.size : 10.0f, 'g', 6));
    m_underline->setChecked(start.underline);
    m_strikethru->setChecked(start.strikethru);
    // An invalid start colour is not in the combo, so the first row, black, is selected.
    m_colors->setCurrentIndex(std::max(0, m_colors->findData(start.color)));
    // Called here because checkboxes and a combo index that do not change emit no signal.
    updateSample();
}

void FontDialog::showStyles(const QString &family)
{
    // The rows are rebuilt on each family change; the earlier weight and slant survive in m_bold
    // and m_italic, not in the rows.
    m_styleRows = styleRows(facesOf(family));
    const int chosen = nearestStyle(m_styleRows, m_bold, m_italic);
    {
        // Blocked so styleChosen does not run while the list is rebuilt; when the family lacks the
        // wanted style (chosen is -1) m_bold and m_italic keep the earlier choice.
        const QSignalBlocker filling(m_styles);
        m_styles->clear();
        for (const StyleRow &row : std::as_const(m_styleRows))
            m_styles->addItem(row.name);
        m_styles->setCurrentRow(chosen);
    }
    // The read-only field over the list follows the list's signal, which was held back.
    m_style->setText(chosen < 0 ? QString() : m_styleRows.at(chosen).name);
    // Also needed because the family name in the sample changed even when the style row did not.
    updateSample();
}

void FontDialog::styleChosen(int row)
{
    // -1 comes when the list has no current row; the chosen weight and slant are kept then.
    if (row < 0)
        return;
    m_bold = m_styleRows.at(row).bold;
    m_italic = m_styleRows.at(row).italic;
    updateSample();
}

void FontDialog::familyTyped(const QString &typed)
{
    // A scan in list order, which is sorted without case, so typing 'ar' selects the first such
    // family alphabetically; an empty string matches row 0 and no match leaves the row as it was.
    for (int row = 0; row < m_families->count(); ++row) {
        if (m_families->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
            m_families->setCurrentRow(row);
            return;
        }
    }
}

void FontDialog::sizeTyped()
{
    // The size typed is selected in the list where the list has it, and nothing otherwise.
    const std::optional<float> typed = typedSize();
    {
        const QSignalBlocker selecting(m_sizes);
        // Blocked so selecting the row does not copy the list's text back over what the user is
        // typing.
        m_sizes->setCurrentRow(typed ? rowOfListedSize(*typed) : -1);
    }
    // Aceptar stays disabled while the size does not read, so choice() after Aceptar carries a
    // size in range rather than 0.
    m_accept->setEnabled(typed.has_value());
    updateSample();
}

std::optional<float> FontDialog::typedSize() const
{
    bool ok = false;
    // Read in the user's locale, so in a locale with a decimal comma '10,5' is 10.5; surrounding
    // spaces are ignored.
    const float size = QLocale().toFloat(m_size->text().trimmed(), &ok);
    // A number outside 1 to 1638 counts as no size.
    if (!ok || !isFontSizeInRange(size))
        return std::nullopt;
    return size;
}

bool FontDialog::sizeIsValid() const
{
    return typedSize().has_value();
}

FontChoice FontDialog::choice() const
{
    // Starting from m_start keeps whatever the dialog does not set.
    FontChoice choice = m_start;
    // With no current row the start's name stays.
    if (QListWidgetItem *family = m_families->currentItem())
        choice.name = family->text();
    // 0 stands for a size that does not read; updateSample then leaves the sample at its font's
    // default size.
    choice.size = typedSize().value_or(0);
    choice.bold = m_bold;
    choice.italic = m_italic;
    // Effects the chooser does not offer stay as they were.
    if (m_effects->isVisibleTo(this)) {
        // isVisibleTo(this) above follows the constructor's setVisible even before the dialog is
        // shown, when isVisible would still be false.
        choice.color = m_colors->currentData().value<QColor>();
        choice.underline = m_underline->isChecked();
        choice.strikethru = m_strikethru->isChecked();
    }
    return choice;
}

void FontDialog::updateSample()
{
    // Built from choice(), so the sample shows what Aceptar would return, its size capped.
    const FontChoice current = choice();
    QFont font(current.name);
    if (current.size > 0)
        font.setPointSizeF(std::min(current.size, 36.0f)); // the sample keeps its size
    font.setBold(current.bold);
    font.setItalic(current.italic);
    font.setUnderline(current.underline);
    font.setStrikeOut(current.strikethru);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    // An invalid colour, as when the effects are hidden and the start had none, shows in the
    // label's own text colour.
    const QColor colour
        = current.color.isValid() ? current.color : palette.color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    // A colour that would not show on the dialog's ground gets a ground of its own.
    const QColor ground = this->palette().color(QPalette::Window);
    // The ground is computed from the dialog's palette, not the label's, since the label's Window
    // colour is overwritten here on every call.
    palette.setColor(QPalette::Window, sampleGround(colour, ground));
    m_sample->setPalette(palette);
    // The label paints its ground only where sampleGround replaced it; otherwise it stays
    // transparent over the dialog.
    m_sample->setAutoFillBackground(sampleGround(colour, ground) != ground);
}

std::optional<FontChoice> DialogFontChooser::chooseFont(
    int flags, const FontChoice &start, QWidget *parent)
{
    // The dialog lives on the stack for this call; exec blocks until it closes and choice() is
    // read before it is destroyed.
    FontDialog dialog(flags, start, parent);
    // Cancelar and closing the window both reject, giving no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
