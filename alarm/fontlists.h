// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QColor>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

// What the font chooser lists and how its sample shows, decided apart from the dialog.

// The font database's families as the chooser lists them: each once, by its own name, sorted
// without regard to case. A foundry tag ("Nimbus Sans [URW ]") stays only where two known
// foundries make a family of the same name; the database's spellings of one foundry ("urw",
// "URW ") and its unknown one ("UKWN") count as one. The family kept is listed too where the
// database lacks it (a name the desktop only substitutes another face for), so that the chooser
// can open on it and give it back unchanged.
QStringList listedFamilies(const QStringList &databaseFamilies, const QString &kept = QString());

// The row of the family named, whatever its case; -1 where it is not listed.
int rowOfFamily(const QStringList &families, const QString &name);

// The sizes the size list offers, in points.
inline constexpr int ListedSizes[]
    = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };

// The row of the size list that holds the size; -1 where none does.
int rowOfListedSize(float points);

struct NamedColor
{
    const char *name; // UTF-8
    QRgb rgb;
};

// The colour list: the 16 standard colours, in their usual order.
extern const NamedColor StandardColors[16];

// A style as the database names it ("Bold Italic", "Condensed Oblique"), in Spanish.
QString spanishStyleName(const QString &style);

// One face of a family, as the font database has it.
struct FontFace
{
    QString style; // the database's name for it: "Bold Oblique"
    int weight = 0; // QFont::Weight
    bool slanted = false; // italic or oblique
};

// A row of the style list.
struct StyleRow
{
    QString name; // in Spanish
    int weight = 0;
    bool bold = false;
    bool italic = false;
};

// The style list of a family with these faces: each by its Spanish name, bold above a medium
// weight, the lightest first and the upright before the slanted, as the database's own order is
// none. A family without faces of its own gets the four styles a chooser always offers.
QList<StyleRow> styleRows(const QList<FontFace> &faces);

// The row that keeps the weight and slant chosen so far: of the rows as bold and as italic, the
// one whose weight is nearest to normal or bold, then the shortest name, then the first; -1
// where the family has no such style.
int nearestStyle(const QList<StyleRow> &rows, bool bold, bool italic);

// A ground on which text in colour shows: ground itself where the two differ enough, otherwise
// white or black, whichever differs more from colour.
QColor sampleGround(const QColor &colour, const QColor &ground);
