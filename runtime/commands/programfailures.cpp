// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "programfailures.h"

#include "commands/windowscommandline.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstring>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// The system's own words for an error code, in the user's language.
QString systemErrorText(int code)
{
#ifdef Q_OS_WIN
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
    ::LocalFree(text);
    if (!message.isEmpty())
        return message;
    return QStringLiteral("código de error %1").arg(code);
#else
    return QString::fromLocal8Bit(std::strerror(code));
#endif
}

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

QString lastMeaningfulLine(const QString &output)
{
    constexpr qsizetype longest = 200;
    static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n]"));
    const QStringList lines = output.split(lineEnd);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        if (text.isEmpty())
            continue;
        if (text.size() <= longest)
            return text;
        return text.left(longest - 1) + u'…';
    }
    return QString();
}

QString cannotStartMessage(const QString &commandLine, const StartFailure &failure)
{
    return QStringLiteral("No se pudo iniciar el programa:\n\n%1\n\n%2")
        .arg(commandLine, reasonText(commandLine, failure));
}

QString programFailedMessage(const QString &commandLine, const ProgramEnd &end)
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
