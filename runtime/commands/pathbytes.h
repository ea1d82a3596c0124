// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QByteArray>
#include <QString>

// Paths as the file system's bytes, never as text: a folder whose name is not valid UTF-8 must
// still be found, and text would turn such bytes into U+FFFD.

bool pathExists(const QByteArray &path); // anything there, a dangling link not included
bool isRegularFile(const QByteArray &path); // links followed
bool isRunnableFile(const QByteArray &path); // a regular file with the run bit for us

// "." and ".." resolved and repeated slashes dropped, as QDir::cleanPath does for text.
QByteArray cleanPath(const QByteArray &path);

// path made absolute against folder base (itself absolute), and cleaned.
QByteArray absolutePath(const QByteArray &path, const QByteArray &base);

// The entry of folder called name, matched without regard to case as Windows does; the exact
// spelling wins when both exist. Empty when there is none.
QByteArray matchEntry(const QByteArray &folder, const QString &name);

// Up to size bytes from the start of a file; fewer (or none) when it is shorter or unreadable.
QByteArray fileHead(const QByteArray &path, qsizetype size);
