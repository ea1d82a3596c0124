// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "keyreleases.h"

// Only Windows programs under Wine lose key releases (keyreleases_windows.cpp).
void mendLostKeyReleases() { }
