/*
 * Drives the clock's form as a user would, through its menu, label and background, with recording
 * services standing in for the outside world and a scripted chooser for the font dialog. Each test
 * builds its own form on the stack, so the window is gone before cleanup checks that nothing was
 * left open. The font cases compare a snapshot of the label taken after one trigger of the Format
 * command. The last test works the font dialog's own controls and reads back the choice it builds.
 */
#include "alarmform.h"
#include "fontdialog.h"
#include "localeguard.h"
#include "recordingservices.h"
#include "timetexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the font command with a scripted choice, or Cancel, and remembers the flags it got.
class ScriptedChooser : public FontChooser
{
public:
    // The flags are stored before the answer is returned, so a test can check them even after
    // Cancel.
    std::optional<FontChoice> chooseFont(int flags, QWidget *) override
    {
        flagsSeen = flags;
        return answer;
    }

    std::optional<FontChoice> answer;
    // -1 means the form never called the chooser.
    int flagsSeen = -1;
};

// A snapshot of the label's font and text colour, taken once so every field is compared against
// the same state.
struct LabelLook
{
    QString family;
    qreal pointSize;
    QColor color;
    bool bold, italic, underline, strikeOut;

    explicit LabelLook(const QLabel *label)
        : family(label->font().family())
        , pointSize(label->font().pointSizeF())
        , color(label->palette().color(QPalette::WindowText))
        , bold(label->font().bold())
        , italic(label->font().italic())
        , underline(label->font().underline())
        , strikeOut(label->font().strikeOut())
    {
    }
};

} // namespace

// QFETCH can only take a column of this type once Qt's metatype system knows it.
Q_DECLARE_METATYPE(std::optional<FontChoice>)

class TestAlarmForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowAsLaidOut();
    void ticksShowTheTime();
    void onlyTheBackgroundOpensThePrompt();
    void minimisedCaption();
    void fontAppliedInOrder_data();
    void fontAppliedInOrder();
    void largeFontKeepsTheLabelsSize();
    void exitAndCloseEndTheProgram();
    void fontDialogReturnsTheSelection();

private:
    // Every test reads Spanish times.
    const LocaleGuard m_locale { LocaleGuard::spanish() };
};

// A form still open here would mean a test left a top-level window alive, which could change the
// next test's result.
void TestAlarmForm::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestAlarmForm::windowAsLaidOut()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmForm form(services, &chooser);
    QCOMPARE(form.windowTitle(), QStringLiteral("Reloj con alarma"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The caption changes once the window is shown, so the title is checked both before and after.
    QCOMPARE(form.windowTitle(), QStringLiteral("Horiva"));

    // Client area 2010 x 780 twips below the menu bar; fixed; minimise button, no maximise.
    QCOMPARE(form.centralWidget()->size(), QSize(134, 52));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.windowIcon().isNull());

    auto *label = form.findChild<QLabel *>(QStringLiteral("lblTime"));
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(8, 8, 113, 29));
    QCOMPARE(label->font().pointSize(), 12);
    QVERIFY(label->font().bold());
    QVERIFY(label->text().isEmpty());

    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    // A 500 ms interval ticks twice a second, so a new second is shown within half a second of
    // starting.
    QCOMPARE(timer->interval(), 500);

    // Two commands straight on the menu bar, no drop-down lists.
    const QList<QAction *> commands = form.menuBar()->actions();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0]->objectName(), QStringLiteral("mnuFormat"));
    QCOMPARE(commands[0]->text(), QStringLiteral("&Formato"));
    QCOMPARE(commands[1]->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(commands[1]->text(), QStringLiteral("&Salir"));
    QVERIFY(!commands[0]->menu() && !commands[1]->menu());
}

void TestAlarmForm::ticksShowTheTime()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmForm form(services, &chooser);
    form.show();
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(7, 5, 9));
    // The tick slot is called directly, so the test does not wait on the timer.
    form.Timer1_Timer();
    QCOMPARE(
        form.findChild<QLabel *>(QStringLiteral("lblTime"))->text(), QStringLiteral("7:05:09"));
}

void TestAlarmForm::onlyTheBackgroundOpensThePrompt()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmForm form(services, &chooser);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *label = form.findChild<QLabel *>(QStringLiteral("lblTime"));

    // The label's own rect is (8, 8) to (120, 36) in the client area; a click on it must ask
    // nothing of the services.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(services.calls(), QStringList());

    services.queueText(QStringLiteral("7:30"));
    // (128, 46) lies inside the 134 x 52 client area but right of and below the label, so the
    // click lands on the bare background.
    QTest::mouseClick(form.centralWidget(), Qt::LeftButton, {}, QPoint(128, 46));
    QCOMPARE(services.takeCalls(),
        QStringList(
            QStringLiteral("ask: Por favor, escriba la hora de alarma. | Alarma de Horiva | ")));
    // The queued answer "7:30" is read and stored with its seconds, as 7:30:00.
    QCOMPARE(form.logic().AlarmTime().text(), QStringLiteral("7:30:00"));
}

void TestAlarmForm::minimisedCaption()
{
    RecordingServices services;
    ScriptedChooser chooser;
    AlarmForm form(services, &chooser);
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(19, 45, 0));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(Qt::WindowMinimized);
    // Minimising and restoring reach the form through the window system, so the caption is polled
    // until it changes.
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("19:45"));
    form.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Horiva"));
}

void TestAlarmForm::fontAppliedInOrder_data()
{
    QTest::addColumn<std::optional<FontChoice>>("answer");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("effects"); // bold off, italic, underline and strike-through on

    const FontChoice full { QStringLiteral("DejaVu Serif"), 20.5f, QColor(Qt::red), false, true,
        true, true };
    FontChoice badSize = full;
    // A size of 0 is refused after the name has been set, so the family changes while the size
    // stays at 12.
    badSize.size = 0;
    FontChoice badColor = full;
    // An invalid colour is refused after the name and size, so both are kept while the effects,
    // set later, are not.
    badColor.color = QColor();
    const QColor black = QApplication::palette().color(QPalette::WindowText);

    QTest::newRow("all-applied") << std::optional(full) << "DejaVu Serif" << 20.5 << QColor(Qt::red)
                                 << true;
    QTest::newRow("cancel-applies-nothing")
        << std::optional<FontChoice>() << "MS Sans Serif" << 12.0 << black << false;
    // A value the label cannot take ends the command; what came before it stays applied.
    QTest::newRow("bad-size-after-name")
        << std::optional(badSize) << "DejaVu Serif" << 12.0 << black << false;
    QTest::newRow("bad-colour-after-size")
        << std::optional(badColor) << "DejaVu Serif" << 20.5 << black << false;
}

void TestAlarmForm::fontAppliedInOrder()
{
    QFETCH(std::optional<FontChoice>, answer);
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(QColor, color);
    QFETCH(bool, effects);

    RecordingServices services;
    ScriptedChooser chooser;
    chooser.answer = answer;
    AlarmForm form(services, &chooser);
    auto *label = form.findChild<QLabel *>(QStringLiteral("lblTime"));
    // The form is never shown: triggering the action runs the command without a window on screen.
    form.findChild<QAction *>(QStringLiteral("mnuFormat"))->trigger();

    QCOMPARE(chooser.flagsSeen, 259);
    const LabelLook look(label);
    QCOMPARE(look.family, family);
    QCOMPARE(look.pointSize, pointSize);
    QCOMPARE(look.color, color);
    QCOMPARE(look.bold, !effects);
    QCOMPARE(look.italic, effects);
    QCOMPARE(look.underline, effects);
    QCOMPARE(look.strikeOut, effects);
    // A font change, accepted or not, records no service call.
    QCOMPARE(services.calls(), QStringList());
}

void TestAlarmForm::largeFontKeepsTheLabelsSize()
{
    RecordingServices services;
    ScriptedChooser chooser;
    // Only the first four fields are given; the other effects keep their defaults.
    chooser.answer = FontChoice { QStringLiteral("DejaVu Sans"), 72, QColor(Qt::blue), true };
    AlarmForm form(services, &chooser);
    form.show();
    auto *label = form.findChild<QLabel *>(QStringLiteral("lblTime"));
    // 23:59:59 is set before the font change, so the label holds a full-width time when it is
    // enlarged.
    services.setCurrentTime(DateTimeValue::fromTimeOfDay(23, 59, 59));
    form.Timer1_Timer();
    const QRect labelBefore = label->geometry();
    const QSize windowBefore = form.size();
    form.findChild<QAction *>(QStringLiteral("mnuFormat"))->trigger();
    QCOMPARE(label->font().pointSize(), 72);
    // At 72 pt the text no longer fits, yet neither the label nor the window may grow.
    QCOMPARE(label->geometry(), labelBefore);
    QCOMPARE(form.size(), windowBefore);
}

void TestAlarmForm::exitAndCloseEndTheProgram()
{
    {
        RecordingServices services;
        ScriptedChooser chooser;
        AlarmForm form(services, &chooser);
        form.show();
        services.queueText(QStringLiteral("7:30"));
        QTest::mouseClick(form.centralWidget(), Qt::LeftButton, {}, QPoint(128, 46));
        // The prompt's call is discarded so that only what Exit records is compared.
        services.takeCalls();
        form.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(services.takeCalls(), QStringList(QStringLiteral("end")));
    }
    {
        RecordingServices services;
        ScriptedChooser chooser;
        AlarmForm form(services, &chooser);
        form.show();
        // close() must accept the close event and end the program as Exit does.
        QVERIFY(form.close());
        QCOMPARE(services.takeCalls(), QStringList(QStringLiteral("end")));
    }
}

void TestAlarmForm::fontDialogReturnsTheSelection()
{
    FontDialog dialog(259);
    dialog.findChild<QListWidget *>(QStringLiteral("families"))->setCurrentRow(0);
    const QString family
        = dialog.findChild<QListWidget *>(QStringLiteral("families"))->currentItem()->text();
    dialog.findChild<QListWidget *>(QStringLiteral("styles"))->setCurrentRow(3); // bold italic
    auto *size = dialog.findChild<QLineEdit *>(QStringLiteral("size"));
    // Under the Spanish locale the decimal separator is a comma, so "14,5" reads as 14.5.
    size->setText(QStringLiteral("14,5"));
    dialog.findChild<QCheckBox *>(QStringLiteral("underline"))->setChecked(true);
    auto *colors = dialog.findChild<QComboBox *>(QStringLiteral("colors"));
    colors->setCurrentIndex(colors->findText(QStringLiteral("Rojo")));

    const FontChoice choice = dialog.choice();
    QCOMPARE(choice.name, family);
    QCOMPARE(choice.size, 14.5f);
    QCOMPARE(choice.color, QColor(Qt::red));
    QVERIFY(choice.bold && choice.italic && choice.underline && !choice.strikethru);

    // A size that does not read cannot be accepted.
    size->setText(QStringLiteral("grande"));
    // The dialog's first push button, with no name given, must be its accept button.
    auto *accept = dialog.findChild<QPushButton *>();
    QVERIFY(accept);
    QCOMPARE(accept->text(), QStringLiteral("Aceptar"));
    QVERIFY(!accept->isEnabled());

    // Without the effects flag the chooser offers no effects and returns plain black.
    FontDialog plain(3);
    QVERIFY(!plain.findChild<QCheckBox *>(QStringLiteral("underline"))->isVisibleTo(&plain));
    // The dialog built with 3 hides the effects and always returns black as the colour.
    QCOMPARE(plain.choice().color, QColor(Qt::black));
}

QTEST_MAIN(TestAlarmForm)
#include "tst_alarmform.moc"
