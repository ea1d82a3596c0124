#include "fontdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sizes the list offers; the chooser opens on 10 points.
constexpr int ListedSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
constexpr int InitialSizeRow = 2;
static_assert(ListedSizes[InitialSizeRow] == 10);

struct NamedColor
{
    const char *name;
    QRgb rgb;
};

// The 16 standard colours, in their usual order.
const NamedColor StandardColors[] = {
    { "Negro", 0x000000 },
    { "Granate", 0x800000 },
    { "Verde", 0x008000 },
    { "Aceituna", 0x808000 },
    { "Azul marino", 0x000080 },
    { "Púrpura", 0x800080 },
    { "Verde azulado", 0x008080 },
    { "Gris", 0x808080 },
    { "Plata", 0xc0c0c0 },
    { "Rojo", 0xff0000 },
    { "Lima", 0x00ff00 },
    { "Amarillo", 0xffff00 },
    { "Azul", 0x0000ff },
    { "Fucsia", 0xff00ff },
    { "Aguamarina", 0x00ffff },
    { "Blanco", 0xffffff },
};

enum Style {
    Regular,
    Italic,
    Bold,
    BoldItalic,
};

QIcon swatch(QRgb rgb)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

FontDialog::FontDialog(int flags, QWidget *parent)
    : QDialog(parent)
    , m_families(new QListWidget)
    , m_styles(new QListWidget)
    , m_size(new QLineEdit)
    , m_sizes(new QListWidget)
    , m_effects(new QGroupBox(QStringLiteral("Efectos")))
    , m_strikethru(new QCheckBox(QStringLiteral("&Tachado")))
    , m_underline(new QCheckBox(QStringLiteral("&Subrayado")))
    , m_colors(new QComboBox)
    , m_sample(new QLabel(QStringLiteral("AaBbYyZz")))
    , m_accept(new QPushButton(QStringLiteral("Aceptar")))
    , m_withEffects((flags & FontFlags::Effects) != 0)
{
    setWindowTitle(QStringLiteral("Fuente"));
    setObjectName(QStringLiteral("FontDialog"));
    setModal(true);

    const QStringList families = QFontDatabase::families();
    m_families->addItems(families);
    m_styles->addItems({ QStringLiteral("Normal"), QStringLiteral("Cursiva"),
        QStringLiteral("Negrita"), QStringLiteral("Negrita cursiva") });
    for (int size : ListedSizes)
        m_sizes->addItem(QLocale().toString(size));
    for (const NamedColor &color : StandardColors)
        m_colors->addItem(
            swatch(color.rgb), QString::fromUtf8(color.name), QColor::fromRgb(color.rgb));
    m_families->setObjectName(QStringLiteral("families"));
    m_styles->setObjectName(QStringLiteral("styles"));
    m_size->setObjectName(QStringLiteral("size"));
    m_sizes->setObjectName(QStringLiteral("sizes"));
    m_strikethru->setObjectName(QStringLiteral("strikethru"));
    m_underline->setObjectName(QStringLiteral("underline"));
    m_colors->setObjectName(QStringLiteral("colors"));
    m_sample->setObjectName(QStringLiteral("sample"));
    // Screen readers name each field and list by the label above it, without the colon; Qt alone
    // names only a label's buddy, and with the colon.
    m_families->setAccessibleName(QStringLiteral("Fuente"));
    m_styles->setAccessibleName(QStringLiteral("Estilo de fuente"));
    m_size->setAccessibleName(QStringLiteral("Tamaño"));
    m_sizes->setAccessibleName(QStringLiteral("Tamaño"));
    m_colors->setAccessibleName(QStringLiteral("Color"));

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"));
    m_accept->setDefault(true);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Three columns as the classic chooser has them: a label, a field over the list, the list.
    auto *familyField = new QLineEdit;
    auto *styleField = new QLineEdit;
    familyField->setObjectName(QStringLiteral("family"));
    familyField->setAccessibleName(QStringLiteral("Fuente"));
    styleField->setAccessibleName(QStringLiteral("Estilo de fuente"));
    styleField->setReadOnly(true);
    auto column = [](QLabel *label, QLineEdit *field, QListWidget *list) {
        auto *layout = new QVBoxLayout;
        layout->setSpacing(2);
        layout->addWidget(label);
        layout->addWidget(field);
        layout->addWidget(list);
        list->setFixedHeight(140);
        return layout;
    };
    auto *lists = new QHBoxLayout;
    lists->addLayout(
        column(buddyLabel(QStringLiteral("&Fuente:"), familyField), familyField, m_families), 1);
    lists->addLayout(
        column(buddyLabel(QStringLiteral("&Estilo de fuente:"), m_styles), styleField, m_styles));
    lists->addLayout(column(buddyLabel(QStringLiteral("Ta&maño:"), m_size), m_size, m_sizes));
    m_families->setMinimumWidth(180);
    m_styles->setFixedWidth(120);
    styleField->setFixedWidth(120);
    m_size->setFixedWidth(60);
    m_sizes->setFixedWidth(60);

    // Typing a name picks the first font that starts with it; picking a font shows its name.
    connect(m_families, &QListWidget::currentTextChanged, familyField,
        [familyField](const QString &name) {
            if (!familyField->hasFocus())
                familyField->setText(name);
        });
    connect(familyField, &QLineEdit::textEdited, this, [this](const QString &typed) {
        for (int row = 0; row < m_families->count(); ++row) {
            if (m_families->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
                m_families->setCurrentRow(row);
                return;
            }
        }
    });
    connect(m_styles, &QListWidget::currentTextChanged, styleField, &QLineEdit::setText);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_accept);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *effects = new QVBoxLayout(m_effects);
    effects->addWidget(m_strikethru);
    effects->addWidget(m_underline);
    effects->addWidget(buddyLabel(QStringLiteral("&Color:"), m_colors));
    effects->addWidget(m_colors);
    m_effects->setVisible(m_withEffects);

    auto *sampleBox = new QGroupBox(QStringLiteral("Muestra"));
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFixedHeight(60);
    m_sample->setMinimumWidth(200);
    sampleLayout->addWidget(m_sample);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_effects);
    bottom->addWidget(sampleBox, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_sizes, &QListWidget::currentTextChanged, m_size, &QLineEdit::setText);
    connect(m_size, &QLineEdit::textChanged, this, [this] {
        m_accept->setEnabled(sizeIsValid());
        updateSample();
    });
    connect(m_families, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    connect(m_styles, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    connect(m_strikethru, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_colors, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);

    // It opens on the desktop's own font, regular, at 10 points, in black.
    const int initialFamily = families.indexOf(QApplication::font().family());
    m_families->setCurrentRow(initialFamily >= 0 ? initialFamily : 0);
    m_styles->setCurrentRow(Regular);
    m_size->setText(QLocale().toString(ListedSizes[InitialSizeRow]));
    m_sizes->setCurrentRow(InitialSizeRow);

    updateSample();
}

bool FontDialog::sizeIsValid() const
{
    bool ok = false;
    const float size = QLocale().toFloat(m_size->text().trimmed(), &ok);
    return ok && isFontSizeInRange(size);
}

FontChoice FontDialog::choice() const
{
    FontChoice choice;
    if (QListWidgetItem *family = m_families->currentItem())
        choice.name = family->text();
    choice.size = sizeIsValid() ? QLocale().toFloat(m_size->text().trimmed()) : 0;
    const int style = m_styles->currentRow();
    choice.bold = style == Bold || style == BoldItalic;
    choice.italic = style == Italic || style == BoldItalic;
    if (m_withEffects) {
        choice.color = m_colors->currentData().value<QColor>();
        choice.underline = m_underline->isChecked();
        choice.strikethru = m_strikethru->isChecked();
    } else {
        choice.color = Qt::black;
    }
    return choice;
}

void FontDialog::updateSample()
{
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
    palette.setColor(QPalette::WindowText, current.color);
    m_sample->setPalette(palette);
}

std::optional<FontChoice> DialogFontChooser::chooseFont(int flags, QWidget *parent)
{
    FontDialog dialog(flags, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
