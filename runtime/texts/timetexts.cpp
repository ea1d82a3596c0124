// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "timetexts.h"

#include "texts/localepatterns.h"
#include "texts/typedtime.h"

namespace {

constexpr int MaxYear = 9999;
// No time or date comes near this length: a longer text is something pasted, turned down before
// Qt's parser and the typed reader work through it.
constexpr qsizetype MaxTextLength = 200;

bool yearInRange(QDate date)
{
    return date.isValid() && date.year() >= MinimumYear && date.year() <= MaxYear;
}

// The locale's own written forms, read by Qt with the very patterns the writers use; this is
// what reads back forms with words in them ("7時05分09秒", "07 h 05 min 09 s"), and long dates
// whose words stand unquoted in the pattern ("2030年1月5日土曜日").
std::optional<DateTimeValue> readWritten(const QString &text, const QLocale &locale)
{
    const std::shared_ptr<const LocalePatterns> patterns = patternsOf(locale);
    for (const QString &pattern : { patterns->longTime.pattern(), patterns->shortTime.pattern() }) {
        const QTime time = locale.toTime(text, pattern);
        if (time.isValid())
            return TimeOfDayValue(time);
    }
    const QDateTime dateTime
        = locale.toDateTime(text, patterns->date + u' ' + patterns->longTime.pattern());
    if (dateTime.isValid() && yearInRange(dateTime.date()))
        return DateTimeValueOf(dateTime.date(), dateTime.time());
    for (const QString &pattern : { patterns->date, patterns->longDate }) {
        const QDate date = locale.toDate(text, pattern);
        if (yearInRange(date))
            return DateTimeValueOf(date);
    }
    return std::nullopt;
}

} // namespace

QString TimeToText(DateTimeValue value, const QLocale &locale)
{
    const std::shared_ptr<const LocalePatterns> patterns = patternsOf(locale);
    const QString time = patterns->longTime.write(TimeOfDayOf(value), locale);
    if (value.days() == 0)
        return time;
    return locale.toString(DateOf(value), patterns->date) + u' ' + time;
}

QString TimeToShortText(DateTimeValue value, const QLocale &locale)
{
    return patternsOf(locale)->shortTime.write(TimeOfDayOf(value), locale);
}

std::optional<DateTimeValue> TextToTime(const QString &text, const QLocale &locale)
{
    if (text.trimmed().isEmpty() || text.size() > MaxTextLength)
        return std::nullopt;
    // The written forms first: where the locale separates hours and minutes with a dot, the
    // typed reading would take "23.07.55" for a date.
    if (auto value = readWritten(text, locale))
        return value;
    const std::optional<TypedTime> typed = readTypedTime(text, locale);
    if (!typed)
        return std::nullopt;
    return typed->date.isValid() ? DateTimeValueOf(typed->date, typed->time)
                                 : TimeOfDayValue(typed->time);
}

bool IsTimeText(const QString &text, const QLocale &locale)
{
    return TextToTime(text, locale).has_value();
}

int MinuteOf(DateTimeValue value)
{
    return value.secondOfDay() / 60 % 60;
}
