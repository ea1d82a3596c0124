// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmwindow.h"
#include "fontchoice.h"
#include "fontdialog.h"
#include "fontlists.h"
#include "localeguard.h"
#include "services/recordingservices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Registers FontChoice so it can be used as a QTest data column.
Q_DECLARE_METATYPE(FontChoice)

namespace {

// The defaulted effect flags follow the same order as the FontChoice aggregate.
FontChoice font(const QString &name, float size, const QColor &color, bool bold = false,
    bool italic = false, bool underline = false, bool strikethru = false)
{
    return FontChoice { name, size, color, bold, italic, underline, strikethru };
}

// Compares what the chooser returns with what was expected, field by field, so a failure names
// the field.
#define COMPARE_CHOICE(actual, expected)                                                           \
    do {                                                                                           \
        const FontChoice a = (actual), e = (expected);                                             \
        QCOMPARE(a.name, e.name);                                                                  \
        QCOMPARE(a.size, e.size);                                                                  \
        QCOMPARE(a.color, e.color);                                                                \
        QCOMPARE(a.bold, e.bold);                                                                  \
        QCOMPARE(a.italic, e.italic);                                                              \
        QCOMPARE(a.underline, e.underline);                                                        \
        QCOMPARE(a.strikethru, e.strikethru);                                                      \
    } while (false)

// A palette whose window is dark and whose text is light, as dark desktop themes have it.
QPalette darkPalette()
{
    // Starts from a default palette and overrides only the window, window-text, base and text
    // roles.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x3d, 0x3d, 0x3d));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    return palette;
}

} // namespace

// The font chooser opens on the font it is given and returns what the user sets in it.
class TestFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensOnTheFontItIsGiven_data();
    void opensOnTheFontItIsGiven();
    void acceptingUnchangedChangesNothing_data();
    void acceptingUnchangedChangesNothing();
    void returnsTheSelection();
    void listsEachFamilyOnce_data();
    void listsEachFamilyOnce();
    void stylesComeFromTheFamily_data();
    void stylesComeFromTheFamily();
    void typedSizeIsSelected_data();
    void typedSizeIsSelected();
    void sampleShowsItsColour_data();
    void sampleShowsItsColour();
};

void TestFontDialog::cleanup()
{
    // Fails if a dialog or window outlives its test function.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFontDialog::opensOnTheFontItIsGiven_data()
{
    QTest::addColumn<FontChoice>("start");
    QTest::addColumn<int>("flags");

    // Every row requires the families list's current item to read exactly the given name,
    // including a name that the row says the desktop substitutes.
    QTest::newRow("the-clocks-first-font-substituted-by-the-desktop")
        << font(QStringLiteral("MS Sans Serif"), 12, Qt::black, true) << 259;
    QTest::newRow("listed-family-every-effect")
        << font(QStringLiteral("DejaVu Serif"), 20.5f, Qt::red, false, true, true, true) << 259;
    QTest::newRow("size-not-in-the-list-bold-italic")
        << font(QStringLiteral("DejaVu Sans"), 13, QColor(0x80, 0x00, 0x80), true, true) << 259;
    QTest::newRow("dark-themes-light-text")
        << font(QStringLiteral("Nimbus Sans"), 14, QColor(0xe0, 0xe0, 0xe0), false, false, true)
        << 259;
    QTest::newRow("upright-clock-in-a-family-only-slanted")
        << font(QStringLiteral("Z003"), 16, Qt::blue) << 259;
    // With 3 instead of 259 as flags, choice() must still return the start's underline and
    // strike-through unchanged.
    QTest::newRow("without-effects-the-effects-stay")
        << font(QStringLiteral("DejaVu Sans"), 9, Qt::darkGreen, false, false, true, true) << 3;
}

void TestFontDialog::opensOnTheFontItIsGiven()
{
    QFETCH(FontChoice, start);
    QFETCH(int, flags);
    LocaleGuard spanish(LocaleGuard::spanish());

    FontDialog dialog(flags, start);
    COMPARE_CHOICE(dialog.choice(), start);
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("families"))->currentItem()->text(),
        start.name);
    // The start size must also read back as a valid size.
    QVERIFY(dialog.sizeIsValid());
}

void TestFontDialog::acceptingUnchangedChangesNothing_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<FontChoice>("clock");

    // A default FontChoice has an empty name, which leaves the label as the window built it.
    QTest::newRow("as-the-clock-starts") << false << FontChoice();
    QTest::newRow("as-the-clock-starts-on-a-dark-theme") << true << FontChoice();
    QTest::newRow("a-font-chosen-before")
        << false << font(QStringLiteral("DejaVu Serif"), 26, Qt::darkRed, false, true, true);
}

void TestFontDialog::acceptingUnchangedChangesNothing()
{
    QFETCH(bool, dark);
    QFETCH(FontChoice, clock);
    LocaleGuard spanish(LocaleGuard::spanish());
    RecordingServices services;
    // No chooser is passed; the timer below finds a FontDialog as the active modal widget, so the
    // window opens that dialog itself.
    AlarmWindow window(services);
    if (dark)
        window.setPalette(darkPalette());
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblTime"));
    QVERIFY(label);
    if (!clock.name.isEmpty()) {
        // Bold is left at QFont's default weight, and only italic and underline are set.
        QFont chosen(clock.name);
        chosen.setPointSizeF(clock.size);
        chosen.setItalic(clock.italic);
        chosen.setUnderline(clock.underline);
        label->setFont(chosen);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, clock.color);
        label->setPalette(palette);
    }
    // fontChoiceOf reads the label back as a FontChoice, which is what the dialog starts from.
    const FontChoice before = fontChoiceOf(label);
    const QFont fontBefore = label->font();

    bool accepted = false;
    // trigger() blocks inside the modal dialog. A zero-delay single shot therefore fires from the
    // dialog's own event loop and accepts it untouched.
    QTimer::singleShot(0, &window, [&accepted] {
        if (auto *dialog = qobject_cast<FontDialog *>(QApplication::activeModalWidget())) {
            dialog->accept();
            accepted = true;
        }
    });
    window.findChild<QAction *>(QStringLiteral("mnuFormat"))->trigger();
    // Proves a FontDialog was the active modal widget while trigger() ran.
    QVERIFY(accepted);

    COMPARE_CHOICE(fontChoiceOf(label), before);
    // Comparing the whole QFont also catches changes that FontChoice does not carry.
    QCOMPARE(label->font(), fontBefore);
}

void TestFontDialog::returnsTheSelection()
{
    LocaleGuard spanish(LocaleGuard::spanish());
    // Flags 259 as in the other dialog tests; the dialog starts on DejaVu Sans at 10 points in
    // black.
    FontDialog dialog(259, font(QStringLiteral("DejaVu Sans"), 10, Qt::black));
    auto *families = dialog.findChild<QListWidget *>(QStringLiteral("families"));
    // Selects the row that findItems located, which makes DejaVu Serif the current family.
    families->setCurrentRow(families->row(
        families->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly).constFirst()));
    auto *styles = dialog.findChild<QListWidget *>(QStringLiteral("styles"));
    const QList<QListWidgetItem *> boldItalic
        = styles->findItems(QStringLiteral("Negrita cursiva"), Qt::MatchExactly);
    QCOMPARE(boldItalic.size(), 1);
    styles->setCurrentItem(boldItalic.constFirst());
    auto *size = dialog.findChild<QLineEdit *>(QStringLiteral("size"));
    // Under the Spanish locale a comma is the decimal mark, so this reads as 14.5.
    size->setText(QStringLiteral("14,5"));
    dialog.findChild<QCheckBox *>(QStringLiteral("underline"))->setChecked(true);
    auto *colors = dialog.findChild<QComboBox *>(QStringLiteral("colors"));
    // The colour list uses Spanish names, and Rojo is expected to map to Qt::red.
    colors->setCurrentIndex(colors->findText(QStringLiteral("Rojo")));

    COMPARE_CHOICE(dialog.choice(),
        font(QStringLiteral("DejaVu Serif"), 14.5f, Qt::red, true, true, true, false));

    // A size that does not read cannot be accepted.
    size->setText(QStringLiteral("grande"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttons"));
    QVERIFY(buttons);
    QStringList texts;
    for (QAbstractButton *button : buttons->buttons())
        texts << button->text();
    QCOMPARE(texts, QStringList({ "Aceptar", "Cancelar" }));
    // The first button, Aceptar, is disabled while the size does not parse.
    QVERIFY(!buttons->buttons().constFirst()->isEnabled());
}

void TestFontDialog::listsEachFamilyOnce_data()
{
    QTest::addColumn<QStringList>("database");
    QTest::addColumn<QStringList>("listed");

    // The foundry tag's case and a trailing space must not split one family, and the unknown tag
    // merges into it.
    QTest::newRow("one-foundry-spelt-three-ways")
        << QStringList { "Nimbus Sans [urw]", "Nimbus Sans [URW ]", "Nimbus Sans [UKWN]" }
        << QStringList { "Nimbus Sans" };
    QTest::newRow("unknown-foundry-beside-a-known-one")
        << QStringList { "C059 [UKWN]", "C059 [urw]" } << QStringList { "C059" };
    // Two real foundries keep their bracketed tags, and the unknown-foundry entry is dropped.
    QTest::newRow("two-foundries-really-differ")
        << QStringList { "Courier [Adobe]", "Courier [Bitstream]", "Courier [UKWN]" }
        << QStringList { "Courier [Adobe]", "Courier [Bitstream]" };
    // Untagged names pass through unchanged. The list is sorted ignoring case, so lower-case
    // "cursive" comes before "DejaVu Sans".
    QTest::newRow("untagged-families-sorted-without-case")
        << QStringList { "Z003 [urw]", "DejaVu Sans", "cursive", "Z003 [UKWN]" }
        << QStringList { "cursive", "DejaVu Sans", "Z003" };
}

void TestFontDialog::listsEachFamilyOnce()
{
    QFETCH(QStringList, database);
    QFETCH(QStringList, listed);
    QCOMPARE(listedFamilies(database), listed);
}

void TestFontDialog::stylesComeFromTheFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("regular") << "DejaVu Sans"
                             << "Normal" << false << false;
    QTest::newRow("condensed-bold-oblique") << "DejaVu Sans"
                                            << "Estrecha negrita cursiva" << true << true;
    QTest::newRow("light-weight-is-not-bold") << "DejaVu Sans"
                                              << "Extrafina" << false << false;
    QTest::newRow("roman-is-normal") << "C059"
                                     << "Normal" << false << false;
    QTest::newRow("demi-is-bold") << "URW Bookman"
                                  << "Seminegrita cursiva" << true << true;
}

void TestFontDialog::stylesComeFromTheFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // Style names depend on the installed fonts, so the row is skipped when its family is missing.
    if (!QFontDatabase::hasFamily(family))
        QSKIP("the family is not installed here");

    FontDialog dialog(259, font(family, 12, Qt::black));
    auto *styles = dialog.findChild<QListWidget *>(QStringLiteral("styles"));
    // Every style the database gives for the family is listed.
    QCOMPARE(styles->count(), QFontDatabase::styles(family).size());
    const QList<QListWidgetItem *> found = styles->findItems(style, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    styles->setCurrentItem(found.constFirst());
    // A light weight such as Extrafina must not count as bold, while a demi weight such as
    // Seminegrita must.
    QCOMPARE(dialog.choice().bold, bold);
    QCOMPARE(dialog.choice().italic, italic);
}

void TestFontDialog::typedSizeIsSelected_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");

    // "36,0" must select the "36" entry, while sizes that are not listed and text that does not
    // parse select nothing.
    QTest::newRow("listed-size") << "14"
                                 << "14";
    QTest::newRow("listed-size-with-a-zero-fraction") << "36,0"
                                                      << "36";
    QTest::newRow("size-not-listed-selects-none") << "13"
                                                  << "";
    QTest::newRow("half-point-selects-none") << "14,5"
                                             << "";
    QTest::newRow("text-selects-none") << "grande"
                                       << "";
}

void TestFontDialog::typedSizeIsSelected()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    LocaleGuard spanish(LocaleGuard::spanish());
    FontDialog dialog(259, font(QStringLiteral("DejaVu Sans"), 10, Qt::black));
    auto *size = dialog.findChild<QLineEdit *>(QStringLiteral("size"));
    auto *sizes = dialog.findChild<QListWidget *>(QStringLiteral("sizes"));
    // Selects the starting "10" so the typed text replaces it instead of being added.
    size->selectAll();
    // Typing one key at a time makes the list follow every intermediate text, not just the final
    // one.
    QTest::keyClicks(size, typed);

    QCOMPARE(size->text(), typed); // what is typed is never rewritten while typing
    QListWidgetItem *current = sizes->currentItem();
    QCOMPARE(current ? current->text() : QString(), selected);
    // At most one entry is selected, and none when the typed size matches no entry.
    QCOMPARE(sizes->selectedItems().size(), selected.isEmpty() ? 0 : 1);
}

// The expected ground is the window colour when the text colour reads on it, otherwise black or
// white.
void TestFontDialog::sampleShowsItsColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("ground");

    const QColor light(0xef, 0xef, 0xef);
    const QColor dark(0x3d, 0x3d, 0x3d);
    QTest::newRow("black-on-a-light-window") << QColor(Qt::black) << light << light;
    QTest::newRow("grey-still-reads-on-a-light-window")
        << QColor(0x80, 0x80, 0x80) << light << light;
    QTest::newRow("white-on-a-light-window-goes-on-black")
        << QColor(Qt::white) << light << QColor(Qt::black);
    QTest::newRow("yellow-on-a-light-window-goes-on-black")
        << QColor(Qt::yellow) << light << QColor(Qt::black);
    QTest::newRow("light-text-on-a-dark-window") << QColor(0xe0, 0xe0, 0xe0) << dark << dark;
    QTest::newRow("black-on-a-dark-window-goes-on-white")
        << QColor(Qt::black) << dark << QColor(Qt::white);
    QTest::newRow("navy-on-a-dark-window-goes-on-white")
        << QColor(0x00, 0x00, 0x80) << dark << QColor(Qt::white);
}

void TestFontDialog::sampleShowsItsColour()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, window);
    QFETCH(QColor, ground);
    // Checks sampleGround on its own before checking that the dialog draws with it.
    QCOMPARE(sampleGround(colour, window), ground);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    FontDialog dialog(259, font(QStringLiteral("DejaVu Sans"), 10, colour));
    dialog.setPalette(palette);
    // The sample is drawn again as the colour is chosen.
    auto *colors = dialog.findChild<QComboBox *>(QStringLiteral("colors"));
    const int chosen = colors->currentIndex();
    // Moving to another index and back forces a change signal, since setting the index already
    // current emits nothing, so the sample is drawn again.
    colors->setCurrentIndex(chosen == 0 ? 1 : 0);
    colors->setCurrentIndex(chosen);
    auto *sample = dialog.findChild<QLabel *>(QStringLiteral("sample"));
    QCOMPARE(sample->palette().color(QPalette::WindowText), colour);
    // Drawn on its own ground, or on the dialog's where the colour shows on it.
    QCOMPARE(
        sample->autoFillBackground() ? sample->palette().color(QPalette::Window) : window, ground);
}

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
