// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QByteArray>

#include <filesystem>
#include <fstream>
#include <system_error>

// Files a test lays out in its scratch folder, named by bytes as they are: std::filesystem does
// not decode a name on POSIX, so names that are not valid UTF-8 work too.
inline std::filesystem::path fsPath(const QByteArray &path)
{
    return std::filesystem::path(path.toStdString());
}

// Writes a file (readable and writable by its owner, and runnable when asked) and the folders
// above it; false when that fails.
[[nodiscard]] inline bool writeFile(
    const QByteArray &path, const QByteArray &content, bool runnable)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(fsPath(path).parent_path(), error);
    std::ofstream file(fsPath(path), std::ios::binary | std::ios::trunc);
    file.write(content.constData(), content.size());
    file.close();
    if (!file)
        return false;
    fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write;
    if (runnable)
        permissions |= fs::perms::owner_exec;
    fs::permissions(fsPath(path), permissions, error);
    return !error;
}
