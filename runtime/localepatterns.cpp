#include "localepatterns.h"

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

LocalePatterns patternsOf(const QLocale &locale)
{
    // Preparing a locale's patterns costs far more than writing a time with them, and a clock
    // writes one every second in the same locale. The last locale used comes first.
    constexpr std::size_t Kept = 8;
    thread_local std::vector<std::pair<QLocale, LocalePatterns>> prepared;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (prepared[i].first == locale) {
            if (i != 0)
                std::swap(prepared[0], prepared[i]);
            return prepared[0].second;
        }
    }
    LocalePatterns patterns {
        withoutTimeZone(locale.timeFormat(QLocale::LongFormat)),
        withoutSeconds(withoutTimeZone(locale.timeFormat(QLocale::ShortFormat))),
        withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)),
        locale.dateFormat(QLocale::LongFormat),
    };
    if (prepared.size() == Kept)
        prepared.pop_back();
    prepared.insert(prepared.begin(), { locale, std::move(patterns) });
    return prepared[0].second;
}
