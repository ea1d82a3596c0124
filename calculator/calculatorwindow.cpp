// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "calculatorwindow.h"

#include "calculatorbuttons.h"
#include "calculatorkeys.h"
#include "texts/pastednumber.h"
#include "readoutlabel.h"
#include "widgets/resultannouncer.h"
#include "services/services.h"
#include "widgets/twips.h"
#include "widgets/valuelabel.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

QFont pointFont(const QString &family, qreal points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

constexpr int buttonTwips = 480;
// As long as Qt shows a button pressed for a click made from the keyboard (animateClick).
constexpr std::chrono::milliseconds keyPressShownFor(100);

} // namespace

CalculatorWindow::CalculatorWindow(Services &services, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_engine(services)
{
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(QStringLiteral("Calculadora"));
    // The window's own face; every control sets its own, so none inherits it.
    setFont(pointFont(QStringLiteral("Times New Roman"), 9.75, true));
    // A fixed single border: the client area keeps its size, and the window opens where it was
    // laid out rather than where the desktop would place it.
    setFixedSize(twipsToPixels(3960), twipsToPixels(2970));
    move(twipsToPixels(2580), twipsToPixels(1485));

    m_readout = new ReadoutLabel(this);
    m_announcer = new ResultAnnouncer(m_readout);
    m_readout->setObjectName(QStringLiteral("Readout"));
    m_readout->setGeometry(twipsRect(120, 105, 3720, 375));
    m_readout->setTextFormat(Qt::PlainText);
    m_readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_readout->setLineWidth(1);
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFont(pointFont(QStringLiteral("MS Serif"), 12));
    // No selection, no links, no focus: a click on the readout does nothing at all.
    m_readout->setTextInteractionFlags(Qt::NoTextInteraction);
    m_readout->setFocusPolicy(Qt::NoFocus);
    // The readout is drawn as a text field is, not on the grey of the window around it: on the
    // desktop's ground for window contents (Base) in the colour made for that ground (Text), black
    // on white in a light scheme and readable in a dark one. The roles follow a change of scheme.
    m_readout->setBackgroundRole(QPalette::Base);
    m_readout->setForegroundRole(QPalette::Text);
    m_readout->setAutoFillBackground(true);

    const auto &rows = calculatorButtons();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const CalculatorButton &row = rows[index];
        auto *button = new QPushButton(row.captionText(), this);
        button->setObjectName(QString::fromLatin1(row.objectName));
        button->setAccessibleName(row.keyName());
        button->setAccessibleDescription(row.descriptionText());
        button->setGeometry(twipsRect(row.leftTwips, row.topTwips, buttonTwips, buttonTwips));
        button->setFont(pointFont(QStringLiteral("Times New Roman"), row.points));
        connect(button, &QPushButton::clicked, this, [this, index] { runKey(index); });
        // Keys reach the window through whichever button has the focus.
        button->installEventFilter(this);

        auto *keyPressShown = new QTimer(button);
        keyPressShown->setSingleShot(true);
        keyPressShown->setInterval(keyPressShownFor);
        connect(keyPressShown, &QTimer::timeout, button, [button] { button->setDown(false); });

        // The table is in focus order.
        if (index > 0)
            setTabOrder(m_pad[index - 1].button, button);
        m_pad[index] = { button, keyPressShown };
    }
    m_pad[0].button->setFocus();

    m_engine.Load();
    showReadout();
}

void CalculatorWindow::runKey(CalculatorKey key)
{
    pressKey(m_engine, key);
    showReadout();
}

void CalculatorWindow::showReadout()
{
    // The readout draws a new value at once, so what a key did is on the screen before the next
    // key is taken.
    m_readout->setValue(m_engine.readout());
    switch (m_engine.lastKeyEffect()) {
    case CalculatorEngine::KeyEffect::Typed:
        break;
    case CalculatorEngine::KeyEffect::Result:
        m_announcer->announce(m_engine.readoutForCopy());
        break;
    case CalculatorEngine::KeyEffect::Refused:
        m_announcer->announceRefusal(QStringLiteral("No se puede cambiar un número con exponente"));
        break;
    }
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyPressed(keyEvent))
            return true;
        // Space (or Select) presses the button itself, and its release must click.
        if (keyEvent->key() == Qt::Key_Space || keyEvent->key() == Qt::Key_Select)
            endKeyPress(watched);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The mouse presses the button itself, and its release must click: the press a key showed
        // on the button is over, or the end of that look would take this press away.
        endKeyPress(watched);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (!keyPressed(event))
        QWidget::keyPressEvent(event);
}

bool CalculatorWindow::keyPressed(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyReadout();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteNumber();
        return true;
    }
    const std::optional<CalculatorKey> key
        = keyForKeyboard(event->key(), event->modifiers(), event->text());
    if (!key)
        return false;
    // A button held down with the mouse or Space takes Escape as the end of that press, unclicked.
    const auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (event->key() == Qt::Key_Escape && focused && isHeldDown(focused))
        return false;

    // The key's button is drawn pressed first, so that a box the key opens finds it pressed.
    if (*key != backspaceKey)
        showKeyPress(m_pad[*key]);
    runKey(*key);
    return true;
}

void CalculatorWindow::showKeyPress(PadButton &pad)
{
    pad.button->setDown(true);
    // A key typed again while it shows restarts the time, as a held key's repeats do.
    pad.keyPressShown->start();
}

void CalculatorWindow::endKeyPress(QObject *button)
{
    PadButton *pad = padButton(button);
    if (!pad || !pad->keyPressShown->isActive())
        return;
    pad->keyPressShown->stop();
    pad->button->setDown(false);
}

// Down by the mouse or Space, not only for the moment a key shows its press.
bool CalculatorWindow::isHeldDown(const QPushButton *button) const
{
    if (!button->isDown())
        return false;
    for (const PadButton &pad : m_pad) {
        if (pad.button == button)
            return !pad.keyPressShown->isActive();
    }
    return true;
}

CalculatorWindow::PadButton *CalculatorWindow::padButton(const QObject *button)
{
    for (PadButton &pad : m_pad) {
        if (pad.button == button)
            return &pad;
    }
    return nullptr;
}

void CalculatorWindow::copyReadout()
{
    const QString text = m_engine.readoutForCopy();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // On X11 a copied text is also the selection that a middle click pastes elsewhere.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void CalculatorWindow::pasteNumber()
{
    const std::optional<double> value
        = readPastedNumber(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    if (!value) {
        m_services.SoundBeep();
        m_announcer->announceRefusal(QStringLiteral("No es un número"));
        return;
    }
    m_engine.Paste(*value);
    showReadout();
}
