// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "lasterrorline.h"

void LastErrorLine::take(const char *data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        // A "\r\n" pair ends a line and then an empty one, which endLine drops.
        if (data[i] == '\n' || data[i] == '\r')
            endLine();
        else if (m_currentLength < MaxBytes)
            m_current[m_currentLength++] = data[i];
        else
            m_currentCut = true;
    }
}

void LastErrorLine::finish()
{
    endLine();
}

void LastErrorLine::endLine()
{
    bool hasText = false;
    for (std::size_t i = 0; i < m_currentLength; ++i)
        hasText = hasText || (m_current[i] != ' ' && m_current[i] != '\t');
    // A line of only spaces and tabs leaves the previous line as the last one.
    if (hasText) {
        for (std::size_t i = 0; i < m_currentLength; ++i)
            m_last[i] = m_current[i];
        m_lastLength = m_currentLength;
        m_lastCut = m_currentCut;
    }
    m_currentLength = 0;
    m_currentCut = false;
}

std::size_t LastErrorLine::copyTo(char (&into)[MaxBytes]) const
{
    for (std::size_t i = 0; i < m_lastLength; ++i)
        into[i] = m_last[i];
    return m_lastLength;
}

QString LastErrorLine::text() const
{
    return text(m_last, m_lastLength, m_lastCut);
}

QString LastErrorLine::text(const char *bytes, std::size_t size, bool cut)
{
    QString line = QString::fromLocal8Bit(bytes, static_cast<qsizetype>(size)).trimmed();
    // A 250-character line becomes its first 199 characters plus "…", 200 in all.
    if (line.size() > ShownCharacters)
        return line.left(ShownCharacters - 1) + u'…';
    // A cut line that is short enough to show still gets "…" to say bytes are missing.
    if (cut && !line.isEmpty())
        line += u'…';
    return line;
}
