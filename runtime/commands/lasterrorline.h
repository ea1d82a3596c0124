// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QString>

#include <cstddef>

// The last line with text in it that a program writes to its error output, found as the output
// streams by: the line a copier's failure is told with (CommandEnd::lastErrorLine). A carriage
// return ends a line too, since a progress line is rewritten in place and only its last state
// counts. Taking output allocates nothing and calls nothing, so that the process that watches a
// program on Linux may do it between its fork and its exit.
class LastErrorLine
{
public:
    // Enough for the longest line a message shows, ShownCharacters of up to four bytes each.
    static constexpr std::size_t MaxBytes = 1024;
    static constexpr qsizetype ShownCharacters = 200;

    void take(const char *data, std::size_t size);
    // The output has ended: a last line without a line end counts too.
    void finish();

    // The bytes of the line found, up to MaxBytes of it; cut when it was longer.
    std::size_t copyTo(char (&into)[MaxBytes]) const;
    bool isCut() const { return m_lastCut; }

    // The line as a message shows it: without white space around it, and cut with "…" where it
    // is longer than ShownCharacters or was cut here. Empty where the output had no text.
    QString text() const;
    static QString text(const char *bytes, std::size_t size, bool cut);

private:
    void endLine();

    char m_current[MaxBytes] = {};
    std::size_t m_currentLength = 0;
    bool m_currentCut = false;
    char m_last[MaxBytes] = {};
    std::size_t m_lastLength = 0;
    bool m_lastCut = false;
};
