// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "sound/beepqueue.h"

// The platform's own beep, for the program's BeepQueue to pace: the desktop sound theme's bell
// through libcanberra (ThemeBell, themebell.cpp), or Windows' default sound (windowsbeep.cpp).
// CMake builds the one of the two that the platform needs. Made once, on the GUI thread, and
// never destroyed: it may answer while the program ends.
BeepQueue::Player &systemBeepPlayer(const BeepQueue::Timing &timing, BeepQueue::Answer answer);
