// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "driverarguments.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>

void printPlainLineEnds()
{
    // In text mode, the C runtime writes each line end as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
}
