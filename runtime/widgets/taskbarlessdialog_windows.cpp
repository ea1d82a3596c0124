// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "taskbarlessdialog.h"

#include <QWidget>
#include <QWindow>

// Windows leaves a window out of the taskbar when another window owns it, and a program that
// wants no button for a dialog gives it an owner that is never shown. A tool window
// (Qt::Tool) would be left out too, but it bears a tool window's small caption, and window
// managers under Wine never give one the keyboard.

namespace {

// Created at the first use and never shown. Never destroyed either: Windows destroys a window
// with its owner, and the dialogs may outlive the application object.
QWindow *hiddenOwner()
{
    static QWindow *const owner = [] {
        auto *window = new QWindow;
        window->create();
        return window;
    }();
    return owner;
}

} // namespace

// A dialog with a close button and no system menu hint is given a dialog's frame, without the
// icon in its caption (WS_EX_DLGMODALFRAME).
Qt::WindowFlags taskbarlessDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint;
}

void keepOutOfTaskbar(QWidget &window)
{
    // The owner becomes the native window's as it is shown.
    window.winId();
    window.windowHandle()->setTransientParent(hiddenOwner());
}
