// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "runningmark.h"

// Nothing to hold: no installer of the family waits for the programs to end here.
void markRunningFromFolder(const QString &) { }
