// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmform.h"

#include "fontdialog.h"
#include "widgets/pressablearea.h"
#include "widgets/twips.h"
#include "widgets/valuelabel.h"

#include <QCloseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Return, keypad Enter and Space, with no modifier, do what a click on the background does. A
// held key opens the prompt once: its repeats are not new presses.
bool opensAlarmPrompt(const QKeyEvent &event)
{
    if (event.isAutoRepeat() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter
        || event.key() == Qt::Key_Space;
}

// Flags for the font chooser: screen and printer fonts, with the effects.
constexpr int FontChooserFlags = 259;
static_assert(
    FontChooserFlags == (FontFlags::ScreenFonts | FontFlags::PrinterFonts | FontFlags::Effects));

} // namespace

AlarmForm::AlarmForm(Services &services, FontChooser *fontChooser, QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_ownChooser(fontChooser ? nullptr : std::make_unique<DialogFontChooser>())
    , dlgCommonDialog(fontChooser ? *fontChooser : *m_ownChooser, this)
    , m_logic(services, *this)
{
    setObjectName(QStringLiteral("AlarmForm"));
    setWindowTitle(QStringLiteral("Reloj con alarma"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(8.25);
    windowFont.setBold(true);
    setFont(windowFont);

    mnuFormat = menuBar()->addAction(QStringLiteral("&Formato"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuExit = menuBar()->addAction(QStringLiteral("&Salir"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // The menu bar keeps the desktop's menu font; the window font is used by no control.
    menuBar()->setFont(QApplication::font(menuBar()));
    connect(mnuFormat, &QAction::triggered, this, &AlarmForm::ApplyChosenFont);
    connect(mnuExit, &QAction::triggered, this, &AlarmForm::exitClicked);

    // The window's client area, below the menu bar; a press on it (not on the label) is a click
    // on the window's background. Readers hear it as a button, "Fijar alarma", holding the focus.
    auto *background = new PressableArea(QStringLiteral("Fijar alarma"));
    connect(background, &PressableArea::pressed, this, &AlarmForm::backgroundClicked);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(twipsToPixels(2010), twipsToPixels(780));
    setCentralWidget(background);

    // A fixed label: a large font is clipped, it never makes the label or the window grow.
    // Screen readers say "Hora" and then the time, also as the background's description.
    lblTime = new ValueLabel(QStringLiteral("Hora"), background);
    background->describeWith(lblTime);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setGeometry(
        twipsToPixels(120), twipsToPixels(120), twipsToPixels(1695), twipsToPixels(435));
    // Fixed in size too, so that a new text (once a second) asks no relayout of its parent.
    lblTime->setFixedSize(lblTime->size());
    // It fills its own background, the window's colour, so a new text repaints the label alone
    // and not the window and the client area beneath it.
    lblTime->setAutoFillBackground(true);
    lblTime->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    lblTime->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label handles no click, and a press on it is no click on the background either.
    lblTime->setAttribute(Qt::WA_NoMousePropagation);
    dlgCommonDialog.opensOn(lblTime);

    setFixedSize(sizeHint());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    // Called directly: a tick is short, and going through the event queue would wake the event
    // loop a second time per tick. Qt holds back a timer's next timeout until the handling of the
    // last one has returned, so the one long step, raising the alarm, is queued by the logic
    // (queueStep) and the ticks go on while the beeps sound and the box is open.
    connect(Timer1, &QTimer::timeout, this, &AlarmForm::Timer1_Timer);
    Timer1->start();

    m_logic.Load();
}

AlarmForm::~AlarmForm() = default;

void AlarmForm::Timer1_Timer()
{
    m_logic.Tick();
}

void AlarmForm::backgroundClicked()
{
    m_logic.AlarmPrompt();
}

void AlarmForm::keyPressEvent(QKeyEvent *event)
{
    if (opensAlarmPrompt(*event)) {
        event->accept();
        m_logic.AlarmPrompt();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void AlarmForm::ApplyChosenFont()
{
    dlgCommonDialog.CancelError = true;
    // From here an error ends the command at once: what has been applied stays applied.
    dlgCommonDialog.Flags = FontChooserFlags;
    if (!dlgCommonDialog.ShowFont())
        return;

    // Each value is applied on its own, in this order; one the label cannot take ends it there.
    QFont font = lblTime->font();
    if (dlgCommonDialog.FontName.isEmpty())
        return;
    font.setFamily(dlgCommonDialog.FontName);
    lblTime->setFont(font);
    if (!isFontSizeInRange(dlgCommonDialog.FontSize))
        return;
    font.setPointSizeF(dlgCommonDialog.FontSize);
    lblTime->setFont(font);
    if (!dlgCommonDialog.Color.isValid())
        return;
    QPalette palette = lblTime->palette();
    palette.setColor(QPalette::WindowText, dlgCommonDialog.Color);
    lblTime->setPalette(palette);
    // The four effects cannot fail, so they go to the label together.
    font.setBold(dlgCommonDialog.FontBold);
    font.setItalic(dlgCommonDialog.FontItalic);
    font.setUnderline(dlgCommonDialog.FontUnderline);
    font.setStrikeOut(dlgCommonDialog.FontStrikethru);
    lblTime->setFont(font);
}

void AlarmForm::exitClicked()
{
    m_services.EndProgram();
}

void AlarmForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_logic.HandleResize();
}

void AlarmForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_logic.HandleResize();
}

void AlarmForm::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        m_logic.HandleResize();
    }
    QMainWindow::showEvent(event);
}

void AlarmForm::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, also while an alarm is set.
    event->accept();
    m_services.EndProgram();
}

bool AlarmForm::isMinimized() const
{
    return QMainWindow::isMinimized();
}

QString AlarmForm::caption() const
{
    return windowTitle();
}

void AlarmForm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString AlarmForm::timeLabelText() const
{
    return lblTime->text();
}

void AlarmForm::setTimeLabelText(const QString &text)
{
    lblTime->setValue(text);
}

void AlarmForm::drawAttention()
{
    // Until the alarm's box is closed or the window is next active; the desktop decides how (a
    // flashing task bar entry, an urgent mark). Nothing happens while the window is active.
    QApplication::alert(this);
}

void AlarmForm::endAttention()
{
    // Qt ends an alert early only through the timer that QWindow::alert(msec) sets, whose slot
    // is declared in qwindow.h; it is called by name. Should it ever be gone, the alert lasts
    // until the window is next active, as Qt's own alert without a time does.
    if (QWindow *window = windowHandle())
        QMetaObject::invokeMethod(window, "_q_clearAlert");
}

void AlarmForm::queueStep(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}
