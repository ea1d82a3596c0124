// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "pathbytes.h"

#include <QFile>
#include <QList>

#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h> // MinGW-w64 has it too, for access()

namespace fs = std::filesystem;

namespace {

// std::filesystem keeps a path's bytes as they are on POSIX systems.
fs::path fsPath(const QByteArray &path)
{
    return fs::path(path.toStdString());
}

} // namespace

bool pathExists(const QByteArray &path)
{
    std::error_code error;
    // Errors such as a folder that cannot be read give false rather than throwing.
    return fs::exists(fsPath(path), error);
}

bool isRegularFile(const QByteArray &path)
{
    std::error_code error;
    return fs::is_regular_file(fsPath(path), error);
}

bool isRunnableFile(const QByteArray &path)
{
    return isRegularFile(path) && ::access(path.constData(), X_OK) == 0;
}

QByteArray cleanPath(const QByteArray &path)
{
    const bool absolute = path.startsWith('/');
    QList<QByteArray> parts;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            // A ".." with nothing to remove is kept on a relative path ("../x/.." cleans to "..")
            // and dropped on an absolute one ("/a/../../b" cleans to "/b").
            if (!parts.isEmpty() && parts.last() != "..") {
                parts.removeLast();
                continue;
            }
            if (absolute)
                continue; // nothing is above the root
        }
        parts << part;
    }
    const QByteArray joined = parts.join('/');
    if (absolute)
        return '/' + joined;
    // A relative path that cleans to nothing, such as "a/..", becomes ".".
    return joined.isEmpty() ? QByteArray(".") : joined;
}

QByteArray absolutePath(const QByteArray &path, const QByteArray &base)
{
    // "-n/.wine" against "/tmp/r" gives "/tmp/r/-n/.wine", which cannot read as an option.
    return cleanPath(path.startsWith('/') ? path : base + '/' + path);
}

QByteArray matchEntry(const QByteArray &folder, const QString &name)
{
    const QByteArray exact = QFile::encodeName(name);
    // The exact spelling is tried first, so it wins over a case variant and needs no folder scan.
    if (pathExists(folder + '/' + exact))
        return exact;
    std::error_code error;
    // A missing or unreadable folder sets error and ends the scan with no match; among several
    // case variants, the first one listed wins.
    for (fs::directory_iterator entry(fsPath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const QByteArray bytes = QByteArray::fromStdString(entry->path().filename().string());
        // An entry whose name is not valid text cannot be the one a command line names.
        const QString text = QFile::decodeName(bytes);
        // The round trip skips names Qt cannot decode without loss, which could otherwise match by
        // their replacement characters.
        if (QFile::encodeName(text) == bytes && text.compare(name, Qt::CaseInsensitive) == 0)
            return bytes;
    }
    return QByteArray();
}

QByteArray fileHead(const QByteArray &path, qsizetype size)
{
    std::ifstream file(fsPath(path), std::ios::binary);
    QByteArray head(size, '\0');
    file.read(head.data(), size);
    // gcount is what was actually read: 0 for a missing file, fewer than size for a short one.
    head.truncate(static_cast<qsizetype>(file.gcount()));
    return head;
}
