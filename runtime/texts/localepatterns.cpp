// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "localepatterns.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A piece of a locale's date or time pattern: a run of one pattern letter ("HH", "MMMM", "t"),
// literal text as it stands (":", " (", "年") or quoted literal text ('de').
struct PatternPart
{
    enum Kind {
        Field,
        Literal,
        Quoted,
    };
    Kind kind;
    QString text; // the run, or the literal text without its quotes

    bool isField(char16_t letter) const { return kind == Field && text.front() == letter; }
    // The part as it is written in a pattern.
    QString written() const { return kind == Quoted ? u'\'' + text + u'\'' : text; }
};

// Qt reads the ASCII letters it knows as fields and every other one as literal text; a run of
// any of them is a field here, and the callers pick the letters they deal with.
bool isPatternLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

std::vector<PatternPart> splitPattern(const QString &pattern)
{
    std::vector<PatternPart> parts;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // Each quote opens or closes: "'o''clock'" is "o" and "clock" side by side.
            qsizetype close = pattern.indexOf(u'\'', i + 1);
            if (close < 0)
                close = pattern.size();
            parts.push_back({ PatternPart::Quoted, pattern.mid(i + 1, close - i - 1) });
            i = close + 1;
            continue;
        }
        qsizetype end = i + 1;
        if (isPatternLetter(c)) {
            while (end < pattern.size() && pattern.at(end) == c)
                ++end;
        } else {
            while (end < pattern.size() && !isPatternLetter(pattern.at(end))
                && pattern.at(end) != u'\'')
                ++end;
        }
        parts.push_back({ isPatternLetter(c) ? PatternPart::Field : PatternPart::Literal,
            pattern.mid(i, end - i) });
        i = end;
    }
    return parts;
}

void chopSpaces(QString &text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
}

} // namespace

QString withoutTimeZone(const QString &pattern)
{
    QString out;
    bool afterZone = false;
    const auto chopIfEndsWith = [&out](QStringView characters) {
        if (!out.isEmpty() && characters.contains(out.back())) {
            out.chop(1);
            chopSpaces(out);
        }
    };
    for (const PatternPart &part : splitPattern(pattern)) {
        if (part.isField(u't')) {
            chopSpaces(out);
            chopIfEndsWith(u"([");
            chopIfEndsWith(u",");
            afterZone = true;
            continue;
        }
        QString written = part.written();
        if (afterZone && part.kind == PatternPart::Literal
            && (written.startsWith(u')') || written.startsWith(u']')))
            written.remove(0, 1);
        afterZone = false;
        out += written;
    }
    return out.trimmed();
}

QString withoutSeconds(const QString &pattern)
{
    QString out;
    for (const PatternPart &part : splitPattern(pattern)) {
        if (!part.isField(u's')) {
            out += part.written();
            continue;
        }
        // Back to the field or quoted text before the separator.
        while (!out.isEmpty() && !out.back().isLetter() && out.back() != u'\'')
            out.chop(1);
    }
    return out.trimmed();
}

QString withFourDigitYear(const QString &pattern)
{
    QString out;
    for (const PatternPart &part : splitPattern(pattern))
        out += part.isField(u'y') && part.text.size() == 2 ? QStringLiteral("yyyy")
                                                           : part.written();
    return out;
}

// A long date that names the weekday first and puts the year before the day
// ("dddd, yyyy. 'gada' d. MMMM") keeps its year first.
QString fieldOrder(const QString &pattern)
{
    QString order;
    for (const PatternPart &part : splitPattern(pattern)) {
        if (part.kind != PatternPart::Field || (part.isField(u'd') && part.text.size() > 2))
            continue;
        const QChar letter = part.text.front();
        if (QStringView(u"dMy").contains(letter) && !order.contains(letter))
            order += letter;
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

QStringList quotedTexts(const QString &pattern)
{
    QStringList texts;
    for (const PatternPart &part : splitPattern(pattern)) {
        if (part.kind == PatternPart::Quoted)
            texts << part.text;
    }
    return texts;
}

PreparedTimePattern::PreparedTimePattern(const QString &pattern, const QLocale &locale)
    : m_pattern(pattern)
{
    // Qt reads two quotes as a quote; such patterns stay with Qt.
    if (pattern.contains(QStringLiteral("''")))
        return;
    const std::vector<PatternPart> parts = splitPattern(pattern);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PatternPart &part = parts[i];
        const QTime midnight(0, 0);
        if (part.kind != PatternPart::Field) {
            m_parts.push_back({ Part::Text, 0, locale.toString(midnight, part.written()), {} });
            continue;
        }
        const QChar letter = part.text.front();
        const int width = int(part.text.size());
        if (QStringView(u"Hhms").contains(letter) && width <= 2) {
            const Part::Kind kind = letter == u'H' ? Part::Hour
                : letter == u'h'                   ? Part::ClockHour
                : letter == u'm'                   ? Part::Minute
                                                   : Part::Second;
            m_parts.push_back({ kind, width, {}, {} });
        } else if ((letter == u'a' || letter == u'A') && width == 1) {
            // "AP", "ap" and the like are one field to Qt, and so is "A" alone.
            QString field = part.text;
            if (i + 1 < parts.size() && parts[i + 1].kind == PatternPart::Field
                && parts[i + 1].text.size() == 1 && parts[i + 1].text.front().toLower() == u'p')
                field += parts[++i].text;
            m_parts.push_back({ Part::DayPeriod, 0, locale.toString(QTime(1, 0), field),
                locale.toString(QTime(13, 0), field) });
        } else {
            m_parts.clear();
            return;
        }
    }
    // Qt counts the hours to twelve where the pattern has a day period anywhere.
    m_dayPeriod = std::any_of(m_parts.begin(), m_parts.end(),
        [](const Part &part) { return part.kind == Part::DayPeriod; });
    for (int number = 0; number < 60; ++number) {
        m_numbers[0] << locale.toString(QTime(0, number), QStringLiteral("m"));
        m_numbers[1] << locale.toString(QTime(0, number), QStringLiteral("mm"));
    }
    m_prepared = true;
}

QString PreparedTimePattern::write(QTime time, const QLocale &locale) const
{
    if (!m_prepared)
        return locale.toString(time, m_pattern);
    QString text;
    text.reserve(32);
    for (const Part &part : m_parts) {
        switch (part.kind) {
        case Part::Text:
            text += part.text;
            break;
        case Part::Hour:
            text += m_numbers[part.width - 1].at(time.hour());
            break;
        case Part::ClockHour: {
            int hour = time.hour();
            if (m_dayPeriod && hour > 12)
                hour -= 12;
            else if (m_dayPeriod && hour == 0)
                hour = 12;
            text += m_numbers[part.width - 1].at(hour);
            break;
        }
        case Part::Minute:
            text += m_numbers[part.width - 1].at(time.minute());
            break;
        case Part::Second:
            text += m_numbers[part.width - 1].at(time.second());
            break;
        case Part::DayPeriod:
            text += time.hour() < 12 ? part.text : part.afternoon;
            break;
        }
    }
    return text;
}

std::shared_ptr<const LocalePatterns> patternsOf(const QLocale &locale)
{
    // Preparing a locale's patterns costs far more than writing a time with them, and a clock
    // writes one every second in the same locale. The last locale used comes first.
    constexpr std::size_t Kept = 8;
    thread_local std::vector<std::pair<QLocale, std::shared_ptr<const LocalePatterns>>> prepared;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (prepared[i].first == locale) {
            if (i != 0)
                std::swap(prepared[0], prepared[i]);
            return prepared[0].second;
        }
    }
    auto patterns = std::make_shared<LocalePatterns>();
    patterns->longTime
        = PreparedTimePattern(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)), locale);
    patterns->shortTime = PreparedTimePattern(
        withoutSeconds(withoutTimeZone(locale.timeFormat(QLocale::ShortFormat))), locale);
    patterns->date = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    patterns->longDate = locale.dateFormat(QLocale::LongFormat);
    if (prepared.size() == Kept)
        prepared.pop_back();
    prepared.insert(prepared.begin(), { locale, std::move(patterns) });
    return prepared[0].second;
}
