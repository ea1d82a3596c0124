#include "fontdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMap>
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
#include <cmath>

namespace {

// The sizes the list offers.
constexpr int ListedSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };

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

// What a row of the style list holds besides its Spanish name.
enum StyleRole {
    BoldRole = Qt::UserRole,
    ItalicRole,
    WeightRole,
    DatabaseNameRole,
};

// Where a family has no styles of its own in the database (a name the desktop substitutes),
// the four a chooser always offers.
struct PlainStyle
{
    const char *name;
    bool bold;
    bool italic;
};
const PlainStyle PlainStyles[] = {
    { "Regular", false, false },
    { "Italic", false, true },
    { "Bold", true, false },
    { "Bold Italic", true, true },
};

double luminance(const QColor &colour)
{
    auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast that large text needs to be read.
constexpr double ReadableContrast = 3.0;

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

QStringList listedFamilies(const QStringList &databaseFamilies)
{
    // Each family with the foundries that make it, by their tags as the database spells them.
    QMap<QString, QStringList> foundries;
    for (const QString &entry : databaseFamilies) {
        QString family = entry;
        QString foundry;
        const qsizetype bracket = entry.lastIndexOf(QLatin1String(" ["));
        if (bracket > 0 && entry.endsWith(QLatin1Char(']'))) {
            family = entry.left(bracket);
            foundry = entry.mid(bracket + 2, entry.size() - bracket - 3);
        }
        QStringList &makers = foundries[family];
        const QString known = foundry.trimmed();
        const bool unknown
            = known.isEmpty() || known.compare(QLatin1String("UKWN"), Qt::CaseInsensitive) == 0;
        const bool seen
            = std::any_of(makers.cbegin(), makers.cend(), [&known](const QString &maker) {
                  return maker.trimmed().compare(known, Qt::CaseInsensitive) == 0;
              });
        if (!unknown && !seen)
            makers.append(foundry);
    }
    QStringList listed;
    for (auto family = foundries.cbegin(); family != foundries.cend(); ++family) {
        if (family->size() <= 1) {
            listed.append(family.key());
            continue;
        }
        for (const QString &foundry : *family)
            listed.append(family.key() + QStringLiteral(" [") + foundry + QLatin1Char(']'));
    }
    std::sort(listed.begin(), listed.end(), [](const QString &one, const QString &other) {
        return one.compare(other, Qt::CaseInsensitive) < 0;
    });
    return listed;
}

QString spanishStyleName(const QString &style)
{
    static const QHash<QString, QString> words = {
        { QStringLiteral("regular"), QString() },
        { QStringLiteral("normal"), QString() },
        { QStringLiteral("roman"), QString() },
        { QStringLiteral("book"), QString() },
        { QStringLiteral("medium"), QStringLiteral("media") },
        { QStringLiteral("bold"), QStringLiteral("negrita") },
        { QStringLiteral("italic"), QStringLiteral("cursiva") },
        { QStringLiteral("oblique"), QStringLiteral("cursiva") },
        { QStringLiteral("thin"), QStringLiteral("delgada") },
        { QStringLiteral("extralight"), QStringLiteral("extrafina") },
        { QStringLiteral("light"), QStringLiteral("fina") },
        { QStringLiteral("demi"), QStringLiteral("seminegrita") },
        { QStringLiteral("demibold"), QStringLiteral("seminegrita") },
        { QStringLiteral("semibold"), QStringLiteral("seminegrita") },
        { QStringLiteral("extrabold"), QStringLiteral("extranegrita") },
        { QStringLiteral("black"), QStringLiteral("gruesa") },
        { QStringLiteral("heavy"), QStringLiteral("gruesa") },
        { QStringLiteral("condensed"), QStringLiteral("estrecha") },
        { QStringLiteral("narrow"), QStringLiteral("estrecha") },
    };
    QStringList spanish;
    for (const QString &word : style.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto known = words.constFind(word.toLower());
        if (known == words.cend())
            spanish.append(word);
        else if (!known->isEmpty())
            spanish.append(*known);
    }
    if (spanish.isEmpty())
        return QStringLiteral("Normal");
    QString name = spanish.join(QLatin1Char(' '));
    name[0] = name.at(0).toUpper();
    return name;
}

QColor sampleGround(const QColor &colour, const QColor &ground)
{
    if (contrast(colour, ground) >= ReadableContrast)
        return ground;
    return contrast(colour, Qt::white) >= contrast(colour, Qt::black) ? QColor(Qt::white)
                                                                      : QColor(Qt::black);
}

FontDialog::FontDialog(int flags, const FontChoice &start, QWidget *parent)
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
    , m_buttons(new QDialogButtonBox(Qt::Vertical))
    , m_accept(m_buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole))
    , m_start(start)
    , m_bold(start.bold)
    , m_italic(start.italic)
{
    setWindowTitle(QStringLiteral("Fuente"));
    setObjectName(QStringLiteral("FontDialog"));
    setModal(true);

    // The start's family is listed even where the desktop only substitutes another for it, so
    // that Aceptar keeps the name the clock has.
    QStringList families = listedFamilies(QFontDatabase::families());
    const auto listedAs = [&families](const QString &name) {
        return std::find_if(families.cbegin(), families.cend(), [&name](const QString &family) {
            return family.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    if (!start.name.isEmpty() && listedAs(start.name) == families.cend()) {
        families.append(start.name);
        std::sort(families.begin(), families.end(), [](const QString &one, const QString &other) {
            return one.compare(other, Qt::CaseInsensitive) < 0;
        });
    }
    m_families->addItems(families);
    for (int size : ListedSizes)
        m_sizes->addItem(QLocale().toString(size));
    for (const NamedColor &color : StandardColors)
        m_colors->addItem(
            swatch(color.rgb), QString::fromUtf8(color.name), QColor::fromRgb(color.rgb));
    // A colour of the desktop's theme (light text on a dark theme) is kept as it is.
    if (start.color.isValid() && m_colors->findData(start.color) < 0)
        m_colors->addItem(swatch(start.color.rgb()), QStringLiteral("Personalizado"), start.color);
    m_families->setObjectName(QStringLiteral("families"));
    m_styles->setObjectName(QStringLiteral("styles"));
    m_size->setObjectName(QStringLiteral("size"));
    m_sizes->setObjectName(QStringLiteral("sizes"));
    m_strikethru->setObjectName(QStringLiteral("strikethru"));
    m_underline->setObjectName(QStringLiteral("underline"));
    m_colors->setObjectName(QStringLiteral("colors"));
    m_sample->setObjectName(QStringLiteral("sample"));
    m_buttons->setObjectName(QStringLiteral("buttons"));
    // Screen readers name each field and list by the label above it, without the colon; Qt alone
    // names only a label's buddy, and with the colon.
    m_families->setAccessibleName(QStringLiteral("Fuente"));
    m_styles->setAccessibleName(QStringLiteral("Estilo de fuente"));
    m_size->setAccessibleName(QStringLiteral("Tamaño"));
    m_sizes->setAccessibleName(QStringLiteral("Tamaño"));
    m_colors->setAccessibleName(QStringLiteral("Color"));

    m_buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    m_accept->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Sizes follow the dialog's font: lists ten lines high, columns as wide as what they hold.
    const QFontMetrics metrics = fontMetrics();
    const auto characters = [&metrics](int count) { return metrics.averageCharWidth() * count; };

    // Three columns as the classic chooser has them: a label, a field over the list, the list.
    auto *familyField = new QLineEdit;
    auto *styleField = new QLineEdit;
    familyField->setObjectName(QStringLiteral("family"));
    familyField->setAccessibleName(QStringLiteral("Fuente"));
    styleField->setObjectName(QStringLiteral("style"));
    styleField->setAccessibleName(QStringLiteral("Estilo de fuente"));
    styleField->setReadOnly(true);
    const int listHeight = metrics.lineSpacing() * 10;
    auto column = [listHeight](QLabel *label, QLineEdit *field, QListWidget *list) {
        auto *layout = new QVBoxLayout;
        layout->setSpacing(2);
        layout->addWidget(label);
        layout->addWidget(field);
        layout->addWidget(list);
        list->setFixedHeight(listHeight);
        return layout;
    };
    auto *lists = new QHBoxLayout;
    lists->addLayout(
        column(buddyLabel(QStringLiteral("&Fuente:"), familyField), familyField, m_families), 1);
    lists->addLayout(
        column(buddyLabel(QStringLiteral("&Estilo de fuente:"), m_styles), styleField, m_styles));
    lists->addLayout(column(buddyLabel(QStringLiteral("Ta&maño:"), m_size), m_size, m_sizes));
    m_families->setMinimumWidth(characters(30));
    m_styles->setFixedWidth(characters(20));
    styleField->setFixedWidth(characters(20));
    m_size->setFixedWidth(characters(10));
    m_sizes->setFixedWidth(characters(10));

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
    buttons->addWidget(m_buttons);
    buttons->addStretch();

    auto *effects = new QVBoxLayout(m_effects);
    effects->addWidget(m_strikethru);
    effects->addWidget(m_underline);
    effects->addWidget(buddyLabel(QStringLiteral("&Color:"), m_colors));
    effects->addWidget(m_colors);
    m_effects->setVisible((flags & FontFlags::Effects) != 0);

    auto *sampleBox = new QGroupBox(QStringLiteral("Muestra"));
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFixedHeight(metrics.lineSpacing() * 9 / 2);
    m_sample->setMinimumWidth(characters(33));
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

    connect(m_families, &QListWidget::currentTextChanged, this, &FontDialog::showStyles);
    connect(m_styles, &QListWidget::currentRowChanged, this, &FontDialog::styleChosen);
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString &size) {
        if (!size.isEmpty())
            m_size->setText(size);
    });
    connect(m_size, &QLineEdit::textChanged, this, &FontDialog::sizeTyped);
    connect(m_strikethru, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_colors, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);

    // It opens on the font it was given.
    const auto startFamily = listedAs(start.name);
    m_families->setCurrentRow(
        startFamily == families.cend() ? 0 : int(std::distance(families.cbegin(), startFamily)));
    m_size->setText(QLocale().toString(isFontSizeInRange(start.size) ? start.size : 10.0f, 'g', 6));
    m_underline->setChecked(start.underline);
    m_strikethru->setChecked(start.strikethru);
    m_colors->setCurrentIndex(std::max(0, m_colors->findData(start.color)));

    updateSample();
}

void FontDialog::showStyles(const QString &family)
{
    const QSignalBlocker filling(m_styles);
    m_styles->clear();
    QStringList styles = QFontDatabase::styles(family);
    // A family the desktop substitutes has the styles of the face drawn in its place.
    const QString drawn = styles.isEmpty() ? QFontInfo(QFont(family)).family() : family;
    if (styles.isEmpty())
        styles = QFontDatabase::styles(drawn);
    QList<QListWidgetItem *> items;
    if (styles.isEmpty()) {
        for (const PlainStyle &plain : PlainStyles) {
            auto *item = new QListWidgetItem(spanishStyleName(QLatin1String(plain.name)));
            item->setData(BoldRole, plain.bold);
            item->setData(ItalicRole, plain.italic);
            item->setData(WeightRole, plain.bold ? int(QFont::Bold) : int(QFont::Normal));
            items.append(item);
        }
    }
    for (const QString &style : std::as_const(styles)) {
        auto *item = new QListWidgetItem(spanishStyleName(style));
        // QFontDatabase::italic() is false for an oblique face; the face's own font tells.
        const QFont face = QFontDatabase::font(drawn, style, 12);
        const int weight = face.weight();
        item->setData(BoldRole, weight > QFont::Medium);
        item->setData(ItalicRole, face.style() != QFont::StyleNormal);
        item->setData(WeightRole, weight);
        item->setData(DatabaseNameRole, style);
        items.append(item);
    }
    // Lightest first, upright before slanted, as the database's own order is none.
    std::stable_sort(items.begin(), items.end(), [](QListWidgetItem *one, QListWidgetItem *other) {
        const auto key = [](QListWidgetItem *item) {
            return std::make_pair(item->data(WeightRole).toInt(), item->data(ItalicRole).toBool());
        };
        return key(one) < key(other);
    });
    // The style nearest to the weight and slant chosen so far; none where the family has no
    // such style.
    int chosen = -1;
    int nearest = 0;
    const int wanted = m_bold ? QFont::Bold : QFont::Normal;
    for (QListWidgetItem *item : std::as_const(items)) {
        m_styles->addItem(item);
        if (item->data(BoldRole).toBool() != m_bold || item->data(ItalicRole).toBool() != m_italic)
            continue;
        const int distance = std::abs(item->data(WeightRole).toInt() - wanted);
        if (chosen < 0 || distance < nearest
            || (distance == nearest
                && item->text().size() < m_styles->item(chosen)->text().size())) {
            chosen = m_styles->row(item);
            nearest = distance;
        }
    }
    m_styles->setCurrentRow(chosen);
    // The read-only field over the list follows the list's signal, which was held back.
    if (auto *field = findChild<QLineEdit *>(QStringLiteral("style")))
        field->setText(chosen < 0 ? QString() : m_styles->item(chosen)->text());
    updateSample();
}

void FontDialog::styleChosen(int row)
{
    if (row < 0)
        return;
    m_bold = m_styles->item(row)->data(BoldRole).toBool();
    m_italic = m_styles->item(row)->data(ItalicRole).toBool();
    updateSample();
}

void FontDialog::sizeTyped(const QString &text)
{
    // The size typed is selected in the list where the list has it, and nothing otherwise.
    bool ok = false;
    const float typed = QLocale().toFloat(text.trimmed(), &ok);
    int row = -1;
    for (int index = 0; ok && index < m_sizes->count(); ++index) {
        if (QLocale().toFloat(m_sizes->item(index)->text()) == typed)
            row = index;
    }
    {
        const QSignalBlocker selecting(m_sizes);
        m_sizes->setCurrentRow(row);
    }
    m_accept->setEnabled(sizeIsValid());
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
    FontChoice choice = m_start;
    if (QListWidgetItem *family = m_families->currentItem())
        choice.name = family->text();
    choice.size = sizeIsValid() ? QLocale().toFloat(m_size->text().trimmed()) : 0;
    choice.bold = m_bold;
    choice.italic = m_italic;
    // Effects the chooser does not offer stay as they were.
    if (m_effects->isVisibleTo(this)) {
        choice.color = m_colors->currentData().value<QColor>();
        choice.underline = m_underline->isChecked();
        choice.strikethru = m_strikethru->isChecked();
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
    const QColor colour
        = current.color.isValid() ? current.color : palette.color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    // A colour that would not show on the dialog's ground gets a ground of its own.
    const QColor ground = this->palette().color(QPalette::Window);
    palette.setColor(QPalette::Window, sampleGround(colour, ground));
    m_sample->setPalette(palette);
    m_sample->setAutoFillBackground(sampleGround(colour, ground) != ground);
}

std::optional<FontChoice> DialogFontChooser::chooseFont(
    int flags, const FontChoice &start, QWidget *parent)
{
    FontDialog dialog(flags, start, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
