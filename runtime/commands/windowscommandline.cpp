// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "windowscommandline.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QStringList splitWindowsCommandLine(const QString &commandLine)
{
    QStringList words;
    const qsizetype size = commandLine.size();
    qsizetype i = 0;
    while (i < size && isBlank(commandLine[i]))
        ++i;
    if (i == size)
        return words;

    // The program name: backslashes are path separators there, never escapes.
    QString program;
    // A quoted program name runs to the next quote, blanks included; an unclosed quote takes the
    // rest of the line.
    if (commandLine[i] == u'"') {
        ++i;
        while (i < size && commandLine[i] != u'"')
            program += commandLine[i++];
        // After the closing quote a new word begins at once: "a"b gives a and b.
        if (i < size)
            ++i;
    } else {
        while (i < size && !isBlank(commandLine[i]))
            program += commandLine[i++];
    }
    words << program;

    for (;;) {
        while (i < size && isBlank(commandLine[i]))
            ++i;
        if (i == size)
            break;
        QString word;
        // The quoted state is per word; a quote left open runs the word to the end of the line.
        bool quoted = false;
        while (i < size) {
            const QChar c = commandLine[i];
            if (!quoted && isBlank(c))
                break;
            if (c == u'\\') {
                qsizetype end = i;
                while (end < size && commandLine[end] == u'\\')
                    ++end;
                // Example: a\\\"b has count 3 and gives a\"b; a\\"b c" has count 2, so one
                // backslash stays, the quote opens a group, and the word is a\b c.
                const qsizetype count = end - i;
                if (end < size && commandLine[end] == u'"') {
                    word += QString(count / 2, u'\\');
                    if (count % 2 == 1) {
                        word += u'"';
                        i = end + 1;
                    } else {
                        i = end; // the quote delimits
                    }
                } else {
                    word += QString(count, u'\\');
                    i = end;
                }
            } else if (c == u'"') {
                // Outside quotes, "" opens and closes a group at once, adding nothing.
                if (quoted && i + 1 < size && commandLine[i + 1] == u'"') {
                    word += u'"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word += c;
                ++i;
            }
        }
        words << word;
    }
    return words;
}
