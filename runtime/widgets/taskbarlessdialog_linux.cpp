// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "taskbarlessdialog.h"

// Qt::Tool keeps the window a top-level window of its own while leaving it out of the taskbar:
// on X11 a utility window, which no taskbar lists. Windows has its own way
// (taskbarlessdialog_windows.cpp).
Qt::WindowFlags taskbarlessDialogFlags()
{
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void keepOutOfTaskbar(QWidget &) { }
