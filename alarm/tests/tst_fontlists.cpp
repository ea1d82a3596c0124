// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "fontlists.h"

#include <QFont>
#include <QTest>

Q_DECLARE_METATYPE(FontFace)
Q_DECLARE_METATYPE(StyleRow)

namespace {

// A row of the style list as a line of text, so that a failure shows the whole list.
QString described(const StyleRow &row)
{
    return row.name + (row.bold ? QStringLiteral(":bold") : QString())
        + (row.italic ? QStringLiteral(":italic") : QString());
}

QStringList described(const QList<StyleRow> &rows)
{
    QStringList lines;
    for (const StyleRow &row : rows)
        lines << described(row);
    return lines;
}

StyleRow row(const char *name, int weight, bool bold = false, bool italic = false)
{
    return StyleRow { QString::fromUtf8(name), weight, bold, italic };
}

} // namespace

// The rules behind the font chooser's lists, without a dialog.
class TestFontLists : public QObject
{
    Q_OBJECT

private slots:
    void keptFamilyIsListed_data();
    void keptFamilyIsListed();
    void spanishStyleName_data();
    void spanishStyleName();
    void styleRows_data();
    void styleRows();
    void nearestStyle_data();
    void nearestStyle();
};

void TestFontLists::keptFamilyIsListed_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("row");

    QTest::newRow("substituted-family-sorted-in")
        << "MS Sans Serif"
        << QStringList { "cursive", "DejaVu Serif", "MS Sans Serif", "Nimbus Sans" } << 2;
    QTest::newRow("listed-family-in-another-case-stays-once")
        << "dejavu serif" << QStringList { "cursive", "DejaVu Serif", "Nimbus Sans" } << 1;
    QTest::newRow("no-family-kept-adds-nothing")
        << "" << QStringList { "cursive", "DejaVu Serif", "Nimbus Sans" } << -1;
}

void TestFontLists::keptFamilyIsListed()
{
    QFETCH(QString, kept);
    QFETCH(QStringList, listed);
    QFETCH(int, row);
    const QStringList families
        = listedFamilies({ "DejaVu Serif", "Nimbus Sans [urw]", "cursive" }, kept);
    QCOMPARE(families, listed);
    QCOMPARE(rowOfFamily(families, kept), row);
}

void TestFontLists::spanishStyleName_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("spanish");

    QTest::newRow("bold-italic") << "Bold Italic"
                                 << "Negrita cursiva";
    QTest::newRow("oblique-is-cursiva") << "Condensed Oblique"
                                        << "Estrecha cursiva";
    QTest::newRow("upright-words-are-normal") << "Roman"
                                              << "Normal";
    QTest::newRow("upright-word-dropped-beside-another") << "Book Italic"
                                                         << "Cursiva";
    QTest::newRow("any-case") << "SEMIBOLD"
                              << "Seminegrita";
    QTest::newRow("unknown-word-kept-first-letter-raised") << "retina Bold"
                                                           << "Retina negrita";
    QTest::newRow("extra-spaces") << "  Light   Italic "
                                  << "Fina cursiva";
    QTest::newRow("no-name") << ""
                             << "Normal";
}

void TestFontLists::spanishStyleName()
{
    QFETCH(QString, style);
    QFETCH(QString, spanish);
    QCOMPARE(::spanishStyleName(style), spanish);
}

void TestFontLists::styleRows_data()
{
    QTest::addColumn<QList<FontFace>>("faces");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no-faces-the-four-plain-styles")
        << QList<FontFace>()
        << QStringList { "Normal", "Cursiva:italic", "Negrita:bold",
               "Negrita cursiva:bold:italic" };
    QTest::newRow("lightest-first-upright-before-slanted")
        << QList<FontFace> { { "Bold Italic", QFont::Bold, true },
               { "Regular", QFont::Normal, false }, { "Light", QFont::Light, false },
               { "Italic", QFont::Normal, true }, { "Bold", QFont::Bold, false } }
        << QStringList { "Fina", "Normal", "Cursiva:italic", "Negrita:bold",
               "Negrita cursiva:bold:italic" };
    QTest::newRow("bold-above-medium-weight") << QList<FontFace> {
        { "SemiBold", QFont::DemiBold, false }, { "Medium", QFont::Medium, false }
    } << QStringList { "Media", "Seminegrita:bold" };
    QTest::newRow("equal-weight-and-slant-keep-the-database-order") << QList<FontFace> {
        { "Condensed", QFont::Normal, false }, { "Book", QFont::Normal, false }
    } << QStringList { "Estrecha", "Normal" };
}

void TestFontLists::styleRows()
{
    QFETCH(QList<FontFace>, faces);
    QFETCH(QStringList, rows);
    QCOMPARE(described(::styleRows(faces)), rows);
}

void TestFontLists::nearestStyle_data()
{
    QTest::addColumn<QList<StyleRow>>("rows");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("nearest");

    const QList<StyleRow> weights { row("Seminegrita", QFont::DemiBold, true),
        row("Negrita", QFont::Bold, true), row("Extranegrita", QFont::ExtraBold, true),
        row("Fina", QFont::Light), row("Normal", QFont::Normal), row("Media", QFont::Medium) };
    QTest::newRow("bold-nearest-to-bold-weight") << weights << true << false << 1;
    QTest::newRow("upright-nearest-to-normal-weight") << weights << false << false << 4;
    QTest::newRow("slant-must-match") << QList<StyleRow> { row("Normal", QFont::Normal),
        row("Cursiva", QFont::Normal, false, true) }
                                      << false << true << 1;
    QTest::newRow("no-such-style-selects-none") << weights << true << true << -1;
    QTest::newRow("equally-near-the-shorter-name")
        << QList<StyleRow> { row("Estrecha", QFont::Normal), row("Normal", QFont::Normal) } << false
        << false << 1;
    QTest::newRow("equally-near-and-long-the-first")
        << QList<StyleRow> { row("Fina", QFont::Light), row("Alta", QFont::Medium) } << false
        << false << 0;
    QTest::newRow("no-rows") << QList<StyleRow>() << false << false << -1;
}

void TestFontLists::nearestStyle()
{
    QFETCH(QList<StyleRow>, rows);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, nearest);
    QCOMPARE(::nearestStyle(rows, bold, italic), nearest);
}

QTEST_GUILESS_MAIN(TestFontLists)
#include "tst_fontlists.moc"
