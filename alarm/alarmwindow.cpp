// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "alarmwindow.h"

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

// The font chooser offers screen and printer fonts, with the effects.
constexpr int fontChooserFlags
    = FontFlags::ScreenFonts | FontFlags::PrinterFonts | FontFlags::Effects;

} // namespace

AlarmWindow::AlarmWindow(Services &services, FontChooser *fontChooser, QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_ownChooser(fontChooser ? nullptr : std::make_unique<DialogFontChooser>())
    , m_commonDialog(fontChooser ? *fontChooser : *m_ownChooser, this)
    , m_logic(services, *this)
{
    setObjectName(QStringLiteral("AlarmForm"));
    setWindowTitle(QStringLiteral("Reloj con alarma"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(8.25);
    windowFont.setBold(true);
    setFont(windowFont);

    m_fontCommand = menuBar()->addAction(QStringLiteral("&Formato"));
    m_fontCommand->setObjectName(QStringLiteral("mnuFormat"));
    m_exitCommand = menuBar()->addAction(QStringLiteral("&Salir"));
    m_exitCommand->setObjectName(QStringLiteral("mnuExit"));
    // The menu bar keeps the desktop's menu font; the window font is used by no control.
    menuBar()->setFont(QApplication::font(menuBar()));
    connect(m_fontCommand, &QAction::triggered, this, &AlarmWindow::chooseFont);
    connect(m_exitCommand, &QAction::triggered, this, &AlarmWindow::exitClicked);

    // The window's client area, below the menu bar; a press on it (not on the label) is a click
    // on the window's background. Readers hear it as a button, "Fijar alarma", holding the focus.
    auto *background = new PressableArea(QStringLiteral("Fijar alarma"));
    connect(background, &PressableArea::pressed, this, &AlarmWindow::backgroundClicked);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(twipsToPixels(2010), twipsToPixels(780));
    setCentralWidget(background);

    // A fixed label: a large font is clipped, it never makes the label or the window grow.
    // Screen readers say "Hora" and then the time, also as the background's description.
    m_timeLabel = new ValueLabel(QStringLiteral("Hora"), background);
    background->describeWith(m_timeLabel);
    m_timeLabel->setObjectName(QStringLiteral("lblTime"));
    m_timeLabel->setGeometry(
        twipsToPixels(120), twipsToPixels(120), twipsToPixels(1695), twipsToPixels(435));
    // Fixed in size too, so that a new text (once a second) asks no relayout of its parent.
    m_timeLabel->setFixedSize(m_timeLabel->size());
    // It fills its own background, the window's colour, so a new text repaints the label alone
    // and not the window and the client area beneath it.
    m_timeLabel->setAutoFillBackground(true);
    m_timeLabel->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    m_timeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label handles no click, and a press on it is no click on the background either.
    m_timeLabel->setAttribute(Qt::WA_NoMousePropagation);
    m_commonDialog.opensOn(m_timeLabel);

    setFixedSize(sizeHint());

    m_tickTimer = new QTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("Timer1"));
    m_tickTimer->setInterval(500);
    // Called directly: a tick is short, and going through the event queue would wake the event
    // loop a second time per tick. Qt holds back a timer's next timeout until the handling of the
    // last one has returned, so the one long step, raising the alarm, is queued by the logic
    // (queueStep) and the ticks go on while the beeps sound and the box is open.
    connect(m_tickTimer, &QTimer::timeout, this, &AlarmWindow::tick);
    m_tickTimer->start();

    m_logic.Load();
}

AlarmWindow::~AlarmWindow() = default;

void AlarmWindow::tick()
{
    m_logic.Tick();
}

void AlarmWindow::backgroundClicked()
{
    m_logic.AlarmPrompt();
}

void AlarmWindow::keyPressEvent(QKeyEvent *event)
{
    if (opensAlarmPrompt(*event)) {
        event->accept();
        m_logic.AlarmPrompt();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void AlarmWindow::chooseFont()
{
    m_commonDialog.CancelError = true;
    // From here an error ends the command at once: what has been applied stays applied.
    m_commonDialog.Flags = fontChooserFlags;
    if (!m_commonDialog.ShowFont())
        return;

    // Each value is applied on its own, in this order; one the label cannot take ends it there.
    QFont font = m_timeLabel->font();
    if (m_commonDialog.FontName.isEmpty())
        return;
    font.setFamily(m_commonDialog.FontName);
    m_timeLabel->setFont(font);
    if (!isFontSizeInRange(m_commonDialog.FontSize))
        return;
    font.setPointSizeF(m_commonDialog.FontSize);
    m_timeLabel->setFont(font);
    if (!m_commonDialog.Color.isValid())
        return;
    QPalette palette = m_timeLabel->palette();
    palette.setColor(QPalette::WindowText, m_commonDialog.Color);
    m_timeLabel->setPalette(palette);
    // The four effects cannot fail, so they go to the label together.
    font.setBold(m_commonDialog.FontBold);
    font.setItalic(m_commonDialog.FontItalic);
    font.setUnderline(m_commonDialog.FontUnderline);
    font.setStrikeOut(m_commonDialog.FontStrikethru);
    m_timeLabel->setFont(font);
}

void AlarmWindow::exitClicked()
{
    m_services.EndProgram();
}

void AlarmWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_logic.HandleResize();
}

void AlarmWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_logic.HandleResize();
}

void AlarmWindow::showEvent(QShowEvent *event)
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

void AlarmWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, also while an alarm is set.
    event->accept();
    m_services.EndProgram();
}

bool AlarmWindow::isMinimized() const
{
    return QMainWindow::isMinimized();
}

QString AlarmWindow::caption() const
{
    return windowTitle();
}

void AlarmWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString AlarmWindow::timeLabelText() const
{
    return m_timeLabel->text();
}

void AlarmWindow::setTimeLabelText(const QString &text)
{
    m_timeLabel->setValue(text);
}

void AlarmWindow::drawAttention()
{
    // Until the alarm's box is closed or the window is next active; the desktop decides how (a
    // flashing task bar entry, an urgent mark). Nothing happens while the window is active.
    QApplication::alert(this);
}

void AlarmWindow::endAttention()
{
    // Qt ends an alert early only through the timer that QWindow::alert(msec) sets, whose slot
    // is declared in qwindow.h; it is called by name. Should it ever be gone, the alert lasts
    // until the window is next active, as Qt's own alert without a time does.
    if (QWindow *window = windowHandle())
        QMetaObject::invokeMethod(window, "_q_clearAlert");
}

void AlarmWindow::queueStep(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}
