// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "runningmark.h"

#include <QDir>

#include <qt_windows.h>

#include <vector>

QString runningMarkName(const QString &programName, const QString &folder)
{
    // Opening a folder takes the backup-semantics flag; no access is asked, so a folder that
    // another program holds open is opened all the same.
    const std::wstring path = QDir::toNativeSeparators(folder).toStdWString();
    const HANDLE handle
        = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION information {};
    const bool known = ::GetFileInformationByHandle(handle, &information);
    ::CloseHandle(handle);
    if (!known)
        return {};
    const QString identity
        = QStringLiteral("%1-%2%3")
              .arg(ulong(information.dwVolumeSerialNumber), 8, 16, QLatin1Char('0'))
              .arg(ulong(information.nFileIndexHigh), 8, 16, QLatin1Char('0'))
              .arg(ulong(information.nFileIndexLow), 8, 16, QLatin1Char('0'));
    return QStringLiteral("TarvelVorda.") + programName + QLatin1Char('.') + identity.toUpper();
}

void markRunningFromFolder(const QString &programName)
{
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    while ((length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(path.size() * 2);
    const QString program = QString::fromWCharArray(path.data(), int(length));
    const QString name = runningMarkName(programName, program.left(program.lastIndexOf('\\')));
    if (name.isEmpty())
        return;
    // The handle stays open for the life of the process: Windows closes it, and so takes the
    // mark away, when the program ends, however it ends.
    for (const QString &space : { QStringLiteral("Global\\"), QStringLiteral("Local\\") }) {
        if (::CreateMutexW(nullptr, FALSE, (space + name).toStdWString().c_str()))
            return;
    }
}
