// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "commandfailures.h"

#include "commands/commandstart.h"
#include "commands/windowscommandline.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

// Whether two paths name one file as Windows reads them: the same letters in any case, with
// either slash. Where a file was looked for exactly where it was written (on Windows), saying
// where is saying it again.
bool samePath(const QString &one, const QString &other)
{
    const auto plain = [](QString path) { return QDir::cleanPath(path.replace(u'\\', u'/')); };
    return plain(one).compare(plain(other), Qt::CaseInsensitive) == 0;
}

// The file's name after "el archivo", with its space: none where the command line is that file
// alone, which the message has just shown.
QString nameAfterTheFile(const QString &file, const QString &commandLine)
{
    const QStringList words = splitWindowsCommandLine(commandLine);
    if (words.size() == 1 && samePath(words.first(), file))
        return QString();
    return u' ' + file;
}

// The reason as the line that follows "No se pudo iniciar el programa" and the command line.
// Each path is named once: where a file was looked for only when that is another place than
// the one written (on Linux, in the Wine prefix), and a file that is the whole command line
// only there.
QString reasonText(const QString &commandLine, const StartFailure &failure)
{
    if (const auto *missing = std::get_if<MissingFile>(&failure)) {
        const QString where = QFile::decodeName(missing->nativePath);
        if (samePath(missing->written, where)) {
            const QString file = nameAfterTheFile(missing->written, commandLine);
            if (missing->notAFile)
                return QStringLiteral("No se encuentra el archivo%1: lo que lleva ese nombre no "
                                      "es un archivo.")
                    .arg(file);
            return QStringLiteral("No se encuentra el archivo%1.").arg(file);
        }
        if (missing->notAFile) {
            return QStringLiteral("No se encuentra el archivo %1\n(%2 no es un archivo)")
                .arg(missing->written, where);
        }
        return QStringLiteral("No se encuentra el archivo %1\n(%2)").arg(missing->written, where);
    }
    if (const auto *notOnPath = std::get_if<NotOnPath>(&failure)) {
        if (notOnPath->name.isEmpty())
            return QStringLiteral("La orden no nombra ningún programa.");
        return QStringLiteral("No se encuentra el programa %1 en ninguna carpeta de PATH.")
            .arg(notOnPath->name);
    }
    if (const auto *notExecutable = std::get_if<NotExecutable>(&failure)) {
        const QString file = nameAfterTheFile(QFile::decodeName(notExecutable->path), commandLine);
        switch (notExecutable->reason) {
        case NotExecutable::Reason::NoRunBit:
            return QStringLiteral("El archivo%1 no tiene permiso de ejecución.").arg(file);
        case NotExecutable::Reason::NotAProgram:
            return QStringLiteral("El archivo%1 no es un programa.").arg(file);
        case NotExecutable::Reason::NoWine:
            return QStringLiteral(
                "El archivo%1 es un programa de Windows y Wine no está instalado.")
                .arg(file);
        case NotExecutable::Reason::SystemError:
            return QStringLiteral("El sistema no puede ejecutar %1: %2")
                .arg(file.isEmpty() ? QStringLiteral("el archivo") : file.mid(1),
                    systemErrorText(notExecutable->systemError));
        }
    }
    return QStringLiteral(
        "No se encuentra ningún visor de textos: ni notepad.exe, ni xdg-open, ni wine.");
}

QString signalName(int signal)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    if (const char *name = ::sigabbrev_np(signal))
        return QStringLiteral("%1 (SIG%2)").arg(signal).arg(QLatin1String(name));
#endif
    return QString::number(signal);
}

} // namespace

QString cannotStartMessage(const QString &commandLine, const StartFailure &failure)
{
    return QStringLiteral("No se pudo iniciar el programa:\n\n%1\n\n%2")
        .arg(commandLine, reasonText(commandLine, failure));
}

QString commandFailedMessage(const QString &commandLine, const CommandEnd &end)
{
    QString message = end.signal != 0
        ? QStringLiteral("El programa terminó por la señal %1:\n\n%2")
              .arg(signalName(end.signal), commandLine)
        : QStringLiteral("El programa terminó con el código de salida %1:\n\n%2")
              .arg(QString::number(end.exitStatus), commandLine);
    if (!end.lastErrorLine.isEmpty())
        message += QStringLiteral("\n\n") + end.lastErrorLine;
    return message;
}
