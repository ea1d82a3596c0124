// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "driverarguments.h"

void printPlainLineEnds()
{
    // Standard output writes line ends as they are.
}
