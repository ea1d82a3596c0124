// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QString>
#include <QStringList>

// Splits a command line by the Windows rules: the program name ends at the first space or tab
// unless quoted (backslashes in it are plain characters); in the arguments, double quotes group
// spaces, 2n backslashes before a quote give n backslashes and the quote delimits, 2n+1 give n
// backslashes and a literal quote, "" inside quotes is a literal quote, and other backslashes
// are plain characters. An empty or blank command line gives no words.
QStringList splitWindowsCommandLine(const QString &commandLine);
