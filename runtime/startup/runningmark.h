// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QString>

// On Windows each program holds a named mutex while it runs, so that the family's installer and
// uninstaller can tell that a program of the folder they are about to replace is in use:
//   TarvelVorda.<program>.<volume serial>-<folder index>
// (hexadecimal, upper case: 8 digits, then 16), in the Global\ namespace (every session sees it)
// or, where that is refused, the session's own. The folder is named by the identity Windows
// gives it (its volume's serial number and its file index), the same whatever spelling of the
// path led to it: letter case, short names, a trailing separator. Elsewhere nothing is held: a
// package manager replaces a running program's files without opening them for writing.

// Holds the mark of this process's program, run from the folder of its .exe, until it ends.
void markRunningFromFolder(const QString &programName);

// Windows only: the mutex name for a program run from folder, or an empty text when the folder
// cannot be opened.
QString runningMarkName(const QString &programName, const QString &folder);
