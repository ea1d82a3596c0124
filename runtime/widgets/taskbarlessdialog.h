// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <Qt>

class QWidget;

// A top-level window framed as a fixed dialog (a caption with a close button only, no minimise
// or maximise button, no resizing) that has no button of its own in the taskbar, each desktop
// saying so its own way. The window is made with taskbarlessDialogFlags(), and
// keepOutOfTaskbar() is called on it before it is first shown.
Qt::WindowFlags taskbarlessDialogFlags();
void keepOutOfTaskbar(QWidget &window);
