/*
 * Turns DateTimeValue times into the locale's texts and reads such texts back. TimeToText writes
 * the long time pattern with any time-zone field removed, and puts a short date with a four-digit
 * year in front when the day count is not 0. TimeToShortText also drops the seconds. TextToTime
 * first tries readWritten, which has Qt parse the text with those same patterns. If that fails it
 * tries readTyped, which normalizes the text, takes out an AM/PM mark, splits it into tokens,
 * reads a time around the first colon and reads a date from the tokens that remain. The DayZero
 * helpers convert between QDate/QTime and day-plus-seconds values.
 */
#include "timetexts.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Beyond this many days from day zero QDate arithmetic is no longer meaningful for our texts.
constexpr qint64 MaxDays = 4'000'000;
// Years outside MinYear..MaxYear are refused on reading, so a date that is read back always has
// one to four digits in its year.
constexpr int MinYear = 100;
constexpr int MaxYear = 9999;

// Drops the time zone ("t") from a time pattern, with the brackets or spaces around it:
// "H:mm:ss (t)" -> "H:mm:ss", "h:mm:ss AP t" -> "h:mm:ss AP", "t HH:mm:ss" -> "HH:mm:ss".
QString withoutTimeZone(const QString &pattern)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        // Spaces in front of the zone field are removed along with it.
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        // An opening bracket just before the zone is removed too, together with any spaces in
        // front of it, so "ss (t)" becomes "ss".
        if (!out.isEmpty() && out.back() == u'(') {
            out.chop(1);
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
        }
        // A run such as "tttt" is one zone field and is skipped as a whole.
        while (i + 1 < pattern.size() && pattern.at(i + 1) == u't')
            ++i;
        // The closing bracket of "(t)" is skipped with the field.
        if (i + 1 < pattern.size() && pattern.at(i + 1) == u')')
            ++i;
        if (out.isEmpty()) {
            while (i + 1 < pattern.size() && pattern.at(i + 1).isSpace())
                ++i;
        }
    }
    return out.trimmed();
}

// Drops the seconds ("ss") and the separator leading up to them: "HH:mm:ss" -> "HH:mm".
QString withoutSeconds(const QString &pattern)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (quoted || c != u's') {
            out += c;
            continue;
        }
        // Separators before the seconds are chopped back to the last letter or quote, so "h:mm:ss
        // AP" becomes "h:mm AP" and a quoted literal is kept.
        while (!out.isEmpty() && !out.back().isLetter() && out.back() != u'\'')
            out.chop(1);
        while (i + 1 < pattern.size() && pattern.at(i + 1) == u's')
            ++i;
    }
    return out.trimmed();
}

QString longTimePattern(const QLocale &locale)
{
    // Qt's locale formats may contain a zone field; the written time never shows a zone.
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString shortTimePattern(const QLocale &locale)
{
    // Some locales' short time format includes seconds, so they are removed as well.
    return withoutSeconds(withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)));
}

// The locale's short date with the year widened to four digits, so that a written date reads
// back as the same year whatever century it lies in.
QString datePattern(const QLocale &locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            out += c;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == u'y')
            ++run;
        // Only a run of exactly two y's is widened: "dd/MM/yy" becomes "dd/MM/yyyy", while "y" and
        // "yyyy" are left as they are.
        out += run == 2 ? QStringLiteral("yyyy") : pattern.mid(i, run);
        // Skips the rest of the run that has just been copied or widened.
        i += run - 1;
    }
    return out;
}

// Where day, month and year stand in a pattern: 0, 1, 2 in the order they appear.
struct FieldOrder
{
    // The default is day, month, year; it is used when the pattern lacks any of the three fields.
    int day = 0;
    int month = 1;
    int year = 2;
};

FieldOrder fieldOrder(const QString &pattern)
{
    // Holds the first position of each field in the pattern, or -1 while the field has not been
    // found.
    qsizetype positions[3] = { -1, -1, -1 };
    const QChar fields[3] = { u'd', u'M', u'y' };
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        for (int f = 0; f < 3; ++f) {
            // "ddd"/"dddd" is the weekday, not the day.
            if (c == fields[f] && positions[f] < 0) {
                qsizetype run = 1;
                while (i + run < pattern.size() && pattern.at(i + run) == c)
                    ++run;
                if (!(c == u'd' && run > 2))
                    positions[f] = i;
            }
        }
    }
    // A field's rank is the number of other found fields that come before it. For "MM/dd/yyyy" the
    // positions d=3, M=0, y=6 give day 1, month 0, year 2.
    auto rank = [&](int f) {
        int r = 0;
        for (int other = 0; other < 3; ++other) {
            if (other != f && positions[other] >= 0 && positions[other] < positions[f])
                ++r;
        }
        return r;
    };
    if (positions[0] < 0 || positions[1] < 0 || positions[2] < 0)
        return FieldOrder();
    return FieldOrder { rank(0), rank(1), rank(2) };
}

// Lower case, ASCII digits for the locale's digits, plain spaces for every kind of space, and
// no bidirectional marks, so that the reading below deals with one form of each.
QString normalized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Drops the left-to-right, right-to-left and Arabic letter marks, the zero-width space and
        // the byte order mark, which may sit invisibly inside a locale's own texts.
        if (u == 0x200e || u == 0x200f || u == 0x061c || u == 0x200b || u == 0xfeff)
            continue;
        if (c.category() == QChar::Number_DecimalDigit) {
            // digitValue gives 0-9 for a decimal digit of any script, so every such digit becomes
            // its ASCII form.
            out += QChar(u'0' + c.digitValue());
        } else if (c.isSpace()) {
            out += u' ';
        } else {
            out += c;
        }
    }
    // simplified collapses each run of spaces into one and trims both ends, so later steps only
    // ever see single spaces.
    return out.toLower().simplified();
}

bool isWordChar(QChar c)
{
    // Combining marks count as word characters, so a word written with them stays one word.
    return c.isLetter() || c.isMark();
}

struct Marker
{
    QString text;
    bool pm;
};

// Finds the AM/PM mark, takes it out of the text and tells which it was. Several marks: fails.
enum class Meridiem {
    None,
    Am,
    Pm,
    Invalid,
};

Meridiem takeMeridiem(QString &text, const QLocale &locale)
{
    // The locale's own marks go through the same normalization as the text; the English forms are
    // accepted in every locale.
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
    // Longer marks are taken first, so that a shorter mark cannot match part of a longer one. The
    // stable sort keeps the locale's marks ahead of English marks of equal length.
    std::stable_sort(markers.begin(), markers.end(),
        [](const Marker &a, const Marker &b) { return a.text.size() > b.text.size(); });
    Meridiem found = Meridiem::None;
    for (const Marker &marker : markers) {
        // A locale without AM/PM texts has empty marks, which would otherwise match at every
        // position.
        if (marker.text.isEmpty())
            continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(marker.text, from);
            if (at < 0)
                break;
            const qsizetype end = at + marker.text.size();
            const bool startsWord = at == 0 || !isWordChar(text.at(at - 1));
            // A mark that ends in a non-letter, such as "a.m.", may be followed directly by a
            // letter. A mark that starts right after a digit still starts a word, so "7pm" is
            // read.
            const bool endsWord
                = end == text.size() || !isWordChar(text.at(end)) || !isWordChar(text.at(end - 1));
            if (!startsWord || !endsWord) {
                from = at + 1;
                continue;
            }
            // A second mark, even a repeat of the same one, makes the whole text unreadable.
            if (found != Meridiem::None)
                return Meridiem::Invalid;
            found = marker.pm ? Meridiem::Pm : Meridiem::Am;
            // The mark is replaced by a space rather than removed, so "12:30pm" becomes "12:30 "
            // and the tokens on either side stay apart.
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
            // Neither a time field nor a year has more than four digits, so a longer number
            // refuses the whole text.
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
            // Any other character, such as a symbol, refuses the whole text.
            return std::nullopt;
        }
        tokens.push_back({ kind, text.mid(i, end - i) });
        i = end;
    }
    return tokens;
}

bool separatesWords(const Token &token)
{
    // Only a space or a comma may separate a time from a date: "5/1/2030 7:05" is read, while
    // "2030-7:05" is refused.
    return token.kind == Token::Separator
        && (token.text.contains(u' ') || token.text.contains(u','));
}

QStringList namesOf(const QLocale &locale, bool months)
{
    QStringList names;
    const int count = months ? 12 : 7;
    for (int i = 1; i <= count; ++i) {
        // Each number produces four spellings in this order: long, long standalone, short, short
        // standalone. readDate divides the index by 4 to get the month back.
        for (const auto format : { QLocale::LongFormat, QLocale::ShortFormat }) {
            const QString name = months ? locale.monthName(i, format) : locale.dayName(i, format);
            const QString standalone = months ? locale.standaloneMonthName(i, format)
                                              : locale.standaloneDayName(i, format);
            for (const QString &n : { name, standalone }) {
                QString clean = normalized(n);
                // Trailing dots are removed because the tokenizer treats "." as a separator, so
                // "jan." can only arrive as "jan".
                while (clean.endsWith(u'.'))
                    clean.chop(1);
                names << clean;
            }
        }
    }
    return names;
}

// Words written literally in the locale's long date, such as "de" in "5 de enero de 2030".
QStringList literalWords(const QLocale &locale)
{
    QStringList words;
    const QString pattern = locale.dateFormat(QLocale::LongFormat);
    QString literal;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'') {
            // At each closing quote, the quoted text collected since the opening quote is added as
            // separate words.
            if (quoted)
                words += normalized(literal).split(u' ', Qt::SkipEmptyParts);
            literal.clear();
            quoted = !quoted;
        } else if (quoted) {
            literal += c;
        }
    }
    return words;
}

int yearOf(const QString &digits)
{
    const int value = digits.toInt();
    if (digits.size() <= 2)
        return value < 30 ? 2000 + value : 1900 + value;
    return value >= MinYear ? value : -1;
}

std::optional<QDate> readDate(const std::vector<Token> &tokens, const QLocale &locale)
{
    std::vector<QString> numbers;
    int month = 0;
    const QStringList months = namesOf(locale, true);
    const QStringList days = namesOf(locale, false);
    const QStringList literals = literalWords(locale);
    for (const Token &token : tokens) {
        if (token.kind == Token::Number) {
            numbers.push_back(token.text);
        } else if (token.kind == Token::Word) {
            // A word must be a month name, a day name or a literal word from the long date
            // pattern; anything else refuses the date. Separators are not checked here.
            const qsizetype index = months.indexOf(token.text);
            if (index >= 0) {
                if (month != 0)
                    return std::nullopt;
                month = int(index / 4) + 1; // four spellings per month
            } else if (!days.contains(token.text) && !literals.contains(token.text)) {
                return std::nullopt;
            }
        }
    }

    QString day, monthDigits, year;
    if (month != 0) {
        if (numbers.size() != 2)
            return std::nullopt;
        // With a month name, the long date pattern decides whether the day comes before the year.
        // A number longer than two digits is taken as the year wherever it stands: "2030 5 enero"
        // gives day 5 and year 2030.
        bool dayFirst = fieldOrder(locale.dateFormat(QLocale::LongFormat)).day
            < fieldOrder(locale.dateFormat(QLocale::LongFormat)).year;
        if (numbers[0].size() > 2)
            dayFirst = false;
        else if (numbers[1].size() > 2)
            dayFirst = true;
        day = dayFirst ? numbers[0] : numbers[1];
        year = dayFirst ? numbers[1] : numbers[0];
    } else {
        if (numbers.size() != 3)
            return std::nullopt;
        FieldOrder order = fieldOrder(locale.dateFormat(QLocale::ShortFormat));
        // A first number with more than two digits means year-month-day: "2030-01-05" gives year
        // 2030, month 1, day 5, whatever order the locale uses.
        if (numbers[0].size() > 2)
            order = FieldOrder { 2, 1, 0 };
        day = numbers[order.day];
        monthDigits = numbers[order.month];
        year = numbers[order.year];
        if (monthDigits.size() > 2)
            return std::nullopt;
        month = monthDigits.toInt();
    }
    if (day.size() > 2)
        return std::nullopt;
    const QDate date(yearOf(year), month, day.toInt());
    // QDate refuses impossible days such as 31 February; the year check catches the -1 that yearOf
    // returns.
    if (!date.isValid() || date.year() < MinYear)
        return std::nullopt;
    return date;
}

// What users type: numbers with colons for the time, numbers or month names for the date.
std::optional<DateTimeValue> readTyped(const QString &text, const QLocale &locale)
{
    QString clean = normalized(text);
    // The mark is taken out before tokenizing, so the dots in "p.m." are never read as date
    // separators.
    const Meridiem meridiem = takeMeridiem(clean, locale);
    if (meridiem == Meridiem::Invalid || clean.isEmpty())
        return std::nullopt;
    auto tokens = tokenize(clean);
    if (!tokens)
        return std::nullopt;

    std::optional<QTime> time;
    std::vector<Token> dateTokens;
    const auto colon = std::find_if(
        tokens->begin(), tokens->end(), [](const Token &t) { return t.kind == Token::Colon; });
    if (colon != tokens->end()) {
        const qsizetype at = colon - tokens->begin();
        const std::vector<Token> &t = *tokens;
        const auto isNumber = [&](qsizetype i, int maxDigits) {
            return i >= 0 && i < qsizetype(t.size()) && t[i].kind == Token::Number
                && t[i].text.size() <= maxDigits;
        };
        // The hour and the minute must each be a number of one or two digits directly next to the
        // colon.
        if (!isNumber(at - 1, 2) || !isNumber(at + 1, 2))
            return std::nullopt;
        qsizetype last = at + 1;
        int second = 0;
        if (at + 2 < qsizetype(t.size()) && t[at + 2].kind == Token::Colon) {
            if (!isNumber(at + 3, 2))
                return std::nullopt;
            second = t[at + 3].text.toInt();
            last = at + 3;
        }
        const qsizetype first = at - 1;
        // Tokens touching the time must be space or comma separators, so "5/7:05" is refused
        // rather than split.
        if ((first > 0 && !separatesWords(t[first - 1]))
            || (last + 1 < qsizetype(t.size()) && !separatesWords(t[last + 1])))
            return std::nullopt;
        int hour = t[first].text.toInt();
        const int minute = t[at + 1].text.toInt();
        if (meridiem != Meridiem::None) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // Converts a 12-hour reading: "12 am" gives 0, "12 pm" gives 12 and "7 pm" gives 19.
            hour = hour % 12 + (meridiem == Meridiem::Pm ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        time = QTime(hour, minute, second);
        // Every token outside the time goes to the date; a further colon, as in "1:2:3:4", refuses
        // the text.
        for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
            if (i < first || i > last) {
                if (t[i].kind == Token::Colon)
                    return std::nullopt;
                dateTokens.push_back(t[i]);
            }
        }
    } else if (meridiem != Meridiem::None) {
        // "7 pm": an hour alone, only with its mark.
        if (tokens->size() != 1 || tokens->front().kind != Token::Number
            || tokens->front().text.size() > 2)
            return std::nullopt;
        const int hour = tokens->front().text.toInt();
        if (hour < 1 || hour > 12)
            return std::nullopt;
        return TimeOfDayValue(QTime(hour % 12 + (meridiem == Meridiem::Pm ? 12 : 0), 0));
    } else {
        dateTokens = *tokens;
    }

    const bool anyDate = std::any_of(dateTokens.begin(), dateTokens.end(),
        [](const Token &t) { return t.kind != Token::Separator; });
    // When only separators remain, the text was a time alone, and the result has day count 0.
    if (!anyDate) {
        if (!time)
            return std::nullopt;
        return TimeOfDayValue(*time);
    }
    const std::optional<QDate> date = readDate(dateTokens, locale);
    if (!date)
        return std::nullopt;
    // A date without a time is read as midnight of that day.
    return DateTimeValueOf(*date, time.value_or(QTime(0, 0)));
}

bool yearInRange(QDate date)
{
    // Keeps years that have one to four digits and are at least MinYear, matching what typed
    // reading can reach.
    return date.isValid() && date.year() >= MinYear && date.year() <= MaxYear;
}

// The locale's own written forms, read by Qt with the very patterns the writers use; this is
// what reads back forms with words in them ("7時05分09秒", "07 h 05 min 09 s").
std::optional<DateTimeValue> readWritten(const QString &text, const QLocale &locale)
{
    // The raw text is parsed without normalization, because Qt compares it with the locale's own
    // forms.
    for (const QString &pattern : { longTimePattern(locale), shortTimePattern(locale) }) {
        const QTime time = locale.toTime(text, pattern);
        if (time.isValid())
            return TimeOfDayValue(time);
    }
    const QDateTime dateTime
        = locale.toDateTime(text, datePattern(locale) + u' ' + longTimePattern(locale));
    if (dateTime.isValid() && yearInRange(dateTime.date()))
        return DateTimeValueOf(dateTime.date(), dateTime.time());
    // A date alone is tried in the four-digit-year short form and then in the locale's long form.
    for (const QString &pattern : { datePattern(locale), locale.dateFormat(QLocale::LongFormat) }) {
        const QDate date = locale.toDate(text, pattern);
        if (yearInRange(date))
            return DateTimeValueOf(date);
    }
    return std::nullopt;
}

} // namespace

QDate DayZero()
{
    return QDate(1899, 12, 30);
}

DateTimeValue TimeOfDayValue(QTime time)
{
    // An invalid time gives the zero value, so DateTimeValueOf reads it as midnight.
    if (!time.isValid())
        return DateTimeValue();
    return DateTimeValue::fromTimeOfDay(time.hour(), time.minute(), time.second());
}

DateTimeValue DateTimeValueOf(QDate date, QTime time)
{
    // daysTo is negative for dates before day zero, which keeps them ordered before it.
    const qint64 days = DayZero().daysTo(date);
    return DateTimeValue::fromSeconds(
        days * DateTimeValue::SecondsPerDay + TimeOfDayValue(time).totalSeconds());
}

QDate DateOf(DateTimeValue value)
{
    // days() rounds down, so a value of -1 second falls on 29 December 1899.
    const qint64 days = std::clamp(value.days(), -MaxDays, MaxDays);
    return DayZero().addDays(days);
}

QTime TimeOfDayOf(DateTimeValue value)
{
    const int seconds = value.secondOfDay();
    // For example, 45930 seconds into the day gives 12:45:30.
    return QTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString TimeToText(DateTimeValue value, const QLocale &locale)
{
    const QString time = locale.toString(TimeOfDayOf(value), longTimePattern(locale));
    // Day count 0, which a time of day alone has, writes only the time, which reads back through
    // the time patterns into day count 0 again.
    if (value.days() == 0)
        return time;
    return locale.toString(DateOf(value), datePattern(locale)) + u' ' + time;
}

QString TimeToShortText(DateTimeValue value, const QLocale &locale)
{
    // The short text shows only hours and minutes, even when the value carries a date.
    return locale.toString(TimeOfDayOf(value), shortTimePattern(locale));
}

std::optional<DateTimeValue> TextToTime(const QString &text, const QLocale &locale)
{
    // Blank texts and texts longer than 200 characters are refused before any parsing is done.
    if (text.trimmed().isEmpty() || text.size() > 200)
        return std::nullopt;
    // The written forms first: where the locale separates hours and minutes with a dot, the
    // typed reading would take "23.07.55" for a date.
    if (auto value = readWritten(text, locale))
        return value;
    return readTyped(text, locale);
}

bool IsTimeText(const QString &text, const QLocale &locale)
{
    return TextToTime(text, locale).has_value();
}

int MinuteOf(DateTimeValue value)
{
    // For example, 45930 seconds into the day gives 765 whole minutes, and 765 % 60 gives minute
    // 45.
    return value.secondOfDay() / 60 % 60;
}
