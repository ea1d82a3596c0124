// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "typedtime.h"

#include "texts/localepatterns.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Lower case, ASCII digits for the locale's digits, plain spaces for every kind of space, and
// no bidirectional marks, so that the reading below deals with one form of each.
QString normalized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x200e || u == 0x200f || u == 0x061c || u == 0x200b || u == 0xfeff)
            continue;
        if (c.category() == QChar::Number_DecimalDigit) {
            out += QChar(u'0' + c.digitValue());
        } else if (c.isSpace()) {
            out += u' ';
        } else {
            out += c;
        }
    }
    return out.toLower().simplified();
}

bool isWordChar(QChar c)
{
    return c.isLetter() || c.isMark();
}

enum class Meridiem {
    None,
    Am,
    Pm,
    Invalid,
};

struct Marker
{
    QString text;
    bool pm;
};

// Finds the AM/PM mark, takes it out of the text and tells which it was. Several marks: fails.
Meridiem takeMeridiem(QString &text, const QLocale &locale)
{
    std::vector<Marker> markers = {
        { normalized(locale.amText()), false },
        { normalized(locale.pmText()), true },
        { QStringLiteral("am"), false },
        { QStringLiteral("pm"), true },
        { QStringLiteral("a.m."), false },
        { QStringLiteral("p.m."), true },
        { QStringLiteral("a. m."), false },
        { QStringLiteral("p. m."), true },
    };
    std::stable_sort(markers.begin(), markers.end(),
        [](const Marker &a, const Marker &b) { return a.text.size() > b.text.size(); });
    Meridiem found = Meridiem::None;
    for (const Marker &marker : markers) {
        if (marker.text.isEmpty())
            continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(marker.text, from);
            if (at < 0)
                break;
            const qsizetype end = at + marker.text.size();
            const bool startsWord = at == 0 || !isWordChar(text.at(at - 1));
            const bool endsWord
                = end == text.size() || !isWordChar(text.at(end)) || !isWordChar(text.at(end - 1));
            if (!startsWord || !endsWord) {
                from = at + 1;
                continue;
            }
            if (found != Meridiem::None)
                return Meridiem::Invalid;
            found = marker.pm ? Meridiem::Pm : Meridiem::Am;
            text.replace(at, marker.text.size(), QStringLiteral(" "));
            from = at + 1;
        }
    }
    text = text.simplified();
    return found;
}

struct Token
{
    enum Kind {
        Number,
        Word,
        Colon,
        Separator,
    };
    Kind kind;
    QString text;
};

std::optional<std::vector<Token>> tokenize(const QString &text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        qsizetype end = i + 1;
        Token::Kind kind;
        if (c >= u'0' && c <= u'9') {
            kind = Token::Number;
            while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
                ++end;
            if (end - i > 4)
                return std::nullopt;
        } else if (isWordChar(c)) {
            kind = Token::Word;
            while (end < text.size() && isWordChar(text.at(end)))
                ++end;
        } else if (c == u':') {
            kind = Token::Colon;
        } else if (c == u' ' || c == u'/' || c == u'-' || c == u'.' || c == u',') {
            kind = Token::Separator;
            while (end < text.size() && QStringView(u" /-.,").contains(text.at(end)))
                ++end;
        } else {
            return std::nullopt;
        }
        tokens.push_back({ kind, text.mid(i, end - i) });
        i = end;
    }
    return tokens;
}

bool separatesWords(const Token &token)
{
    return token.kind == Token::Separator
        && (token.text.contains(u' ') || token.text.contains(u','));
}

// ---- The clock

// The hour on a 24-hour clock: 1 to 12 with a mark (12 AM is midnight), else 0 to 23.
std::optional<int> hourOfDay(int hour, Meridiem meridiem)
{
    if (meridiem == Meridiem::None)
        return hour <= 23 ? std::optional<int>(hour) : std::nullopt;
    if (hour < 1 || hour > 12)
        return std::nullopt;
    return hour % 12 + (meridiem == Meridiem::Pm ? 12 : 0);
}

// The time of day in typed text, if it has one, and the tokens around it, which may hold a date.
struct Clock
{
    std::optional<QTime> time;
    std::vector<Token> rest;
};

// "7:30" or "7:30:15" (the AM/PM mark already taken out of the text) standing apart from the
// rest, or an hour alone with its mark ("7 pm"). Without a colon or a mark there is no clock
// and every token is left over.
std::optional<Clock> readClock(const std::vector<Token> &tokens, Meridiem meridiem)
{
    const qsizetype count = qsizetype(tokens.size());
    const auto isSmallNumber = [&](qsizetype i) {
        return i >= 0 && i < count && tokens[i].kind == Token::Number && tokens[i].text.size() <= 2;
    };
    const auto colon = std::find_if(
        tokens.begin(), tokens.end(), [](const Token &t) { return t.kind == Token::Colon; });
    if (colon == tokens.end()) {
        if (meridiem == Meridiem::None)
            return Clock { std::nullopt, tokens };
        if (count != 1 || !isSmallNumber(0))
            return std::nullopt;
        const std::optional<int> hour = hourOfDay(tokens.front().text.toInt(), meridiem);
        if (!hour)
            return std::nullopt;
        return Clock { QTime(*hour, 0), {} };
    }

    const qsizetype first = colon - tokens.begin() - 1;
    qsizetype last = first + 2;
    if (!isSmallNumber(first) || !isSmallNumber(last))
        return std::nullopt;
    int second = 0;
    if (last + 1 < count && tokens[last + 1].kind == Token::Colon) {
        if (!isSmallNumber(last + 2))
            return std::nullopt;
        last += 2;
        second = tokens[last].text.toInt();
    }
    // "5/1/2030 7:30", not "5/1/2030/7:30".
    if ((first > 0 && !separatesWords(tokens[first - 1]))
        || (last + 1 < count && !separatesWords(tokens[last + 1])))
        return std::nullopt;
    const std::optional<int> hour = hourOfDay(tokens[first].text.toInt(), meridiem);
    const int minute = tokens[first + 2].text.toInt();
    if (!hour || minute > 59 || second > 59)
        return std::nullopt;

    Clock clock { QTime(*hour, minute, second), {} };
    clock.rest.assign(tokens.begin(), tokens.begin() + first);
    clock.rest.insert(clock.rest.end(), tokens.begin() + last + 1, tokens.end());
    if (std::any_of(clock.rest.begin(), clock.rest.end(),
            [](const Token &t) { return t.kind == Token::Colon; }))
        return std::nullopt;
    return clock;
}

// ---- The date

// A name as it is compared with typed words: normalized, without the dot of an abbreviation.
QString typedName(const QString &name)
{
    QString clean = normalized(name);
    while (clean.endsWith(u'.'))
        clean.chop(1);
    return clean;
}

struct MonthName
{
    QString name;
    int month;
};

// Every spelling of every month: long and short, in a date and standing alone.
std::vector<MonthName> monthNames(const QLocale &locale)
{
    std::vector<MonthName> names;
    for (int month = 1; month <= 12; ++month) {
        for (const auto format : { QLocale::LongFormat, QLocale::ShortFormat }) {
            for (const QString &name :
                { locale.monthName(month, format), locale.standaloneMonthName(month, format) })
                names.push_back({ typedName(name), month });
        }
    }
    return names;
}

std::optional<int> monthNamed(const QString &word, const std::vector<MonthName> &names)
{
    const auto found = std::find_if(
        names.begin(), names.end(), [&](const MonthName &n) { return n.name == word; });
    return found == names.end() ? std::nullopt : std::optional<int>(found->month);
}

QStringList weekdayNames(const QLocale &locale)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day) {
        for (const auto format : { QLocale::LongFormat, QLocale::ShortFormat })
            names << typedName(locale.dayName(day, format))
                  << typedName(locale.standaloneDayName(day, format));
    }
    return names;
}

// Words written literally in the locale's long date, such as "de" in "5 de enero de 2030".
QStringList literalWords(const QLocale &locale)
{
    QStringList words;
    for (const QString &quoted : quotedTexts(locale.dateFormat(QLocale::LongFormat)))
        words += normalized(quoted).split(u' ', Qt::SkipEmptyParts);
    return words;
}

int yearOf(const QString &digits)
{
    const int value = digits.toInt();
    if (digits.size() <= 2)
        return FirstTwoDigitYear + (value - FirstTwoDigitYear % 100 + 100) % 100;
    return value >= MinimumYear ? value : -1;
}

// A date from the tokens beside the clock, with a weekday and the long date's own words allowed:
// three numbers in the order of the locale's short date (year, month, day when the first one has
// three or four digits), or a month's name with day and year in the order of the long date (a
// number of three or four digits is the year wherever it stands).
std::optional<QDate> readDate(const std::vector<Token> &tokens, const QLocale &locale)
{
    const std::vector<MonthName> months = monthNames(locale);
    const QStringList weekdays = weekdayNames(locale);
    const QStringList literals = literalWords(locale);
    QStringList numbers;
    std::optional<int> namedMonth;
    for (const Token &token : tokens) {
        if (token.kind == Token::Number) {
            numbers << token.text;
        } else if (token.kind == Token::Word) {
            if (const std::optional<int> month = monthNamed(token.text, months)) {
                if (namedMonth)
                    return std::nullopt;
                namedMonth = month;
            } else if (!weekdays.contains(token.text) && !literals.contains(token.text)) {
                return std::nullopt;
            }
        }
    }

    // The letters of the fields the numbers stand for, in the order they are written.
    const auto longYear = [&](qsizetype i) { return i < numbers.size() && numbers[i].size() > 2; };
    QString order;
    if (namedMonth) {
        order = fieldOrder(locale.dateFormat(QLocale::LongFormat)).remove(u'M');
        if (longYear(0))
            order = QStringLiteral("yd");
        else if (longYear(1))
            order = QStringLiteral("dy");
    } else {
        order = fieldOrder(locale.dateFormat(QLocale::ShortFormat));
        if (longYear(0))
            order = QStringLiteral("yMd");
    }
    if (numbers.size() != order.size())
        return std::nullopt;
    const QString day = numbers[order.indexOf(u'd')];
    const QString year = numbers[order.indexOf(u'y')];
    const QString monthDigits = namedMonth ? QString() : numbers[order.indexOf(u'M')];
    if (day.size() > 2 || monthDigits.size() > 2)
        return std::nullopt;
    const QDate date(yearOf(year), namedMonth.value_or(monthDigits.toInt()), day.toInt());
    if (!date.isValid() || date.year() < MinimumYear)
        return std::nullopt;
    return date;
}

} // namespace

std::optional<TypedTime> readTypedTime(const QString &text, const QLocale &locale)
{
    QString clean = normalized(text);
    const Meridiem meridiem = takeMeridiem(clean, locale);
    if (meridiem == Meridiem::Invalid || clean.isEmpty())
        return std::nullopt;
    const std::optional<std::vector<Token>> tokens = tokenize(clean);
    if (!tokens)
        return std::nullopt;
    const std::optional<Clock> clock = readClock(*tokens, meridiem);
    if (!clock)
        return std::nullopt;

    const bool anyDate = std::any_of(clock->rest.begin(), clock->rest.end(),
        [](const Token &t) { return t.kind != Token::Separator; });
    if (!anyDate) {
        if (!clock->time)
            return std::nullopt;
        return TypedTime { QDate(), *clock->time };
    }
    const std::optional<QDate> date = readDate(clock->rest, locale);
    if (!date)
        return std::nullopt;
    return TypedTime { *date, clock->time.value_or(QTime(0, 0)) };
}
