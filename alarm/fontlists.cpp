// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "fontlists.h"

#include <QFont>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// Names that differ only in case compare equal here, and std::sort leaves their order undefined.
void sortWithoutCase(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &one, const QString &other) {
        return one.compare(other, Qt::CaseInsensitive) < 0;
    });
}

// Relative luminance of an sRGB colour: each channel from 0 to 1 is made linear, then weighted by
// how bright it looks; white gives 1 and black 0.
double luminance(const QColor &colour)
{
    auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

// The ratio runs from 1 for equal luminance to 21 for black against white, (1 + 0.05) / (0 +
// 0.05).
double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast that large text needs to be read.
constexpr double ReadableContrast = 3.0;

} // namespace

// Each rgb is 0xRRGGBB as QColor::fromRgb reads it, with alpha ignored and the colour opaque.
const NamedColor StandardColors[16] = {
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

QStringList listedFamilies(const QStringList &databaseFamilies, const QString &kept)
{
    // Each family with the foundries that make it, by their tags as the database spells them.
    QMap<QString, QStringList> foundries;
    for (const QString &entry : databaseFamilies) {
        QString family = entry;
        QString foundry;
        // The last ' [' is taken, so 'Nimbus Sans [URW ]' splits into 'Nimbus Sans' and 'URW '; an
        // entry starting with ' [' or not ending in ']' stays whole.
        const qsizetype bracket = entry.lastIndexOf(QLatin1String(" ["));
        if (bracket > 0 && entry.endsWith(QLatin1Char(']'))) {
            family = entry.left(bracket);
            foundry = entry.mid(bracket + 2, entry.size() - bracket - 3);
        }
        // operator[] adds the family even when no foundry is kept, so every family reaches the
        // map.
        QStringList &makers = foundries[family];
        const QString known = foundry.trimmed();
        const bool unknown
            = known.isEmpty() || known.compare(QLatin1String("UKWN"), Qt::CaseInsensitive) == 0;
        // Foundries are stored as first spelled but compared trimmed and without case, so 'urw'
        // after 'URW ' is not added again.
        const bool seen
            = std::any_of(makers.cbegin(), makers.cend(), [&known](const QString &maker) {
                  return maker.trimmed().compare(known, Qt::CaseInsensitive) == 0;
              });
        if (!unknown && !seen)
            makers.append(foundry);
    }
    QStringList listed;
    for (auto family = foundries.cbegin(); family != foundries.cend(); ++family) {
        // A family with no known foundry or one is listed by its bare name; with two or more each
        // foundry gets its own tagged row.
        if (family->size() <= 1) {
            listed.append(family.key());
            continue;
        }
        for (const QString &foundry : *family)
            listed.append(family.key() + QStringLiteral(" [") + foundry + QLatin1Char(']'));
    }
    // kept is matched without case, so 'arial' is not added beside 'Arial'.
    if (!kept.isEmpty() && rowOfFamily(listed, kept) < 0)
        listed.append(kept);
    // QMap orders its keys with case, putting every capital before 'a'; this sort puts 'bitstream'
    // beside 'Bitstream'.
    sortWithoutCase(listed);
    return listed;
}

int rowOfFamily(const QStringList &families, const QString &name)
{
    const auto found = std::find_if(families.cbegin(), families.cend(),
        [&name](const QString &family) { return family.compare(name, Qt::CaseInsensitive) == 0; });
    return found == families.cend() ? -1 : int(std::distance(families.cbegin(), found));
}

int rowOfListedSize(float points)
{
    // Exact float comparison works since every listed size is a small whole number that float
    // holds exactly; 10.5 matches no row.
    const auto listed = std::find_if(std::begin(ListedSizes), std::end(ListedSizes),
        [points](int size) { return float(size) == points; });
    return listed == std::end(ListedSizes) ? -1
                                           : int(std::distance(std::begin(ListedSizes), listed));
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
    // Words are split only at spaces and matched without case, so 'Bold Italic' gives 'negrita
    // cursiva' and then 'Negrita cursiva'.
    for (const QString &word : style.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto known = words.constFind(word.toLower());
        // An unknown word such as 'Display' passes as written; regular, normal, roman and book map
        // to empty and are dropped, so 'Book Italic' gives 'Cursiva'.
        if (known == words.cend())
            spanish.append(word);
        else if (!known->isEmpty())
            spanish.append(*known);
    }
    // An empty style, or one of dropped words only, is named Normal.
    if (spanish.isEmpty())
        return QStringLiteral("Normal");
    QString name = spanish.join(QLatin1Char(' '));
    // Only the first character is raised; name is not empty here, since each word kept is not
    // empty.
    name[0] = name.at(0).toUpper();
    return name;
}

QList<StyleRow> styleRows(const QList<FontFace> &faces)
{
    QList<StyleRow> rows;
    // bold means heavier than Medium (500), so a SemiBold face at 600 counts as bold and Medium
    // does not.
    for (const FontFace &face : faces)
        rows.append({ spanishStyleName(face.style), face.weight, face.weight > QFont::Medium,
            face.slanted });
    if (faces.isEmpty()) {
        rows = {
            { spanishStyleName(QStringLiteral("Regular")), QFont::Normal, false, false },
            { spanishStyleName(QStringLiteral("Italic")), QFont::Normal, false, true },
            { spanishStyleName(QStringLiteral("Bold")), QFont::Bold, true, false },
            { spanishStyleName(QStringLiteral("Bold Italic")), QFont::Bold, true, true },
        };
    }
    // stable_sort keeps the database's order among faces of equal weight and slant, such as 'Bold'
    // and 'Bold Condensed'.
    std::stable_sort(rows.begin(), rows.end(), [](const StyleRow &one, const StyleRow &other) {
        return std::make_pair(one.weight, one.italic) < std::make_pair(other.weight, other.italic);
    });
    return rows;
}

int nearestStyle(const QList<StyleRow> &rows, bool bold, bool italic)
{
    // In QFont's weights Bold is 700 and Normal 400.
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    int nearest = -1;
    for (int row = 0; row < rows.size(); ++row) {
        const StyleRow &style = rows.at(row);
        if (style.bold != bold || style.italic != italic)
            continue;
        // The first match becomes the best, compares equal with itself below and is kept.
        if (nearest < 0)
            nearest = row;
        const StyleRow &best = rows.at(nearest);
        const int distance = std::abs(style.weight - wanted);
        const int bestDistance = std::abs(best.weight - wanted);
        // With bold wanted, SemiBold 600 and Bold 700 both pass; Bold, at distance 0, wins. Of two
        // at 700, 'Negrita' beats 'Negrita estrecha' by length, and on equal length the earlier
        // row stays.
        if (distance < bestDistance
            || (distance == bestDistance && style.name.size() < best.name.size()))
            nearest = row;
    }
    return nearest;
}

QColor sampleGround(const QColor &colour, const QColor &ground)
{
    // Grey 0x808080 on a white ground reaches about 3.9 and keeps the ground; yellow on white
    // reaches about 1.07 and does not.
    if (contrast(colour, ground) >= ReadableContrast)
        return ground;
    // Yellow then gets black, about 19.6 against black versus 1.07 against white; on a tie white
    // is taken.
    return contrast(colour, Qt::white) >= contrast(colour, Qt::black) ? QColor(Qt::white)
                                                                      : QColor(Qt::black);
}
