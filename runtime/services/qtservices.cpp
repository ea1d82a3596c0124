// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "qtservices.h"

#include "commands/commandstart.h"
#include "services/boxplacement.h"
#include "sound/beepqueue.h"
#include "sound/systembeep.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

QString titleOrProgramName(const QString &title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

bool isOnScreen(const QWidget *window)
{
    return window && window->isVisible() && !window->isMinimized();
}

// The window a box belongs to, which it opens centred over and whose icon it bears: the active
// one. With none active (the clock covered when its alarm comes, a page just opened that the
// window manager has not activated yet) it is the program's open box or window on screen. A
// minimised window is no parent, since its boxes would stay hidden with it: such a box stands
// alone and bears the program's icon (QApplication::windowIcon).
QWidget *boxParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *modal = QApplication::activeModalWidget(); isOnScreen(modal))
        return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto window = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *widget) {
        const Qt::WindowType type = widget->windowType();
        return isOnScreen(widget) && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
    });
    return window == windows.cend() ? nullptr : *window;
}

// Centres a box over its parent as it is first shown, before it is on screen. Qt's own placement
// computes where the box's frame belongs and then hands that place over as the client's, so on
// X11 the box lands a title bar higher than centred: here the client itself is placed.
void centreOverParent(QWidget &box)
{
    const QWidget *parent = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    if (!parent)
        return;
    const QRect client = parent->geometry();
    const QRect frame = parent->frameGeometry();
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
    const QScreen *screen = parent->screen();
    const std::optional<QPoint> position = boxPosition(client, frameMargins, box.size(),
        screen ? std::optional<QRect>(screen->availableGeometry()) : std::nullopt);
    if (position)
        box.move(*position);
}

// A box centred over its parent: its size is final once its own show event has run, and the
// window is not on screen until that event returns.
template<class Box> class Centred : public Box
{
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent *event) override
    {
        Box::showEvent(event);
        if (!event->spontaneous())
            centreOverParent(*this);
    }
};

// Made at the first beep, on the GUI thread, and never destroyed: the player may answer while
// the program ends. A beep that cannot be sounded rings the windowing system's bell.
BeepQueue &beeps()
{
    static BeepQueue *queue = nullptr;
    if (!queue) {
        const BeepQueue::Timing timing;
        BeepQueue::Player &player = systemBeepPlayer(
            timing, [](quint64 beep, BeepQueue::Outcome outcome) { queue->answer(beep, outcome); });
        queue = new BeepQueue(
            player, [] { QApplication::beep(); }, timing);
    }
    return *queue;
}

} // namespace

MessageAnswer QtServices::ShowMessage(
    const QString &prompt, MessageStyle style, const QString &title)
{
    // A box after the end would flash up and go: it is answered as if closed at once.
    if (m_ended)
        return style == MessageStyle::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    // The buttons are named here rather than left to Qt's translations, so that the boxes read
    // in Spanish whatever translations the machine has.
    Centred<QMessageBox> box(boxParent());
    box.setWindowTitle(titleOrProgramName(title));
    box.setText(prompt);
    box.setWindowModality(Qt::ApplicationModal);
    if (style == MessageStyle::YesNo) {
        box.setIcon(QMessageBox::NoIcon);
        QPushButton *yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setIcon(style == MessageStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    QPushButton *ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString QtServices::AskText(const QString &prompt, const QString &title, const QString &initialText)
{
    if (m_ended)
        return QString();
    Centred<QInputDialog> dialog(boxParent());
    dialog.setWindowTitle(titleOrProgramName(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtServices::EndProgram()
{
    // Every window goes at once; the event loops (a modal box's too) stop as soon as the
    // handler that called this returns, so no further event is handled.
    m_ended = true;
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

StartResult QtServices::StartCommand(
    const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd)
{
    return startCommandLine(commandLine, windowMode == WindowMode::Hidden, std::move(onEnd));
}

void QtServices::SoundBeep()
{
    beeps().beep();
}

void QtServices::WaitForBeeps()
{
    beeps().waitUntilIdle();
}
