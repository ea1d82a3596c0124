// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

// Fuzzes what a user can type into the alarm prompt. For every text: no crash, IsTimeText and
// TextToTime agree, and an accepted text's value is written and read back unchanged.
#include "texts/timetexts.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

void fail(const char *what, const QString &text, const QLocale &locale)
{
    std::fprintf(stderr, "%s: \"%s\" in %s\n", what, text.toUtf8().constData(),
        locale.name().toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 256)
        return 0;
    static const QLocale locales[] = { QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
        QLocale(QLocale::Finnish, QLocale::Finland) };
    // The first byte picks the locale, the rest is the typed text.
    const QLocale &locale = locales[data[0] % (sizeof locales / sizeof locales[0])];
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const bool accepted = IsTimeText(text, locale);
    const std::optional<DateTimeValue> value = TextToTime(text, locale);
    if (accepted != value.has_value())
        fail("IsTimeText and TextToTime disagree", text, locale);
    if (!value)
        return 0;

    const QString written = TimeToText(*value, locale);
    const std::optional<DateTimeValue> again = TextToTime(written, locale);
    if (!again || *again != *value)
        fail("TimeToText does not read back", text, locale);
    const std::optional<DateTimeValue> shortRead
        = TextToTime(TimeToShortText(*value, locale), locale);
    if (!shortRead || MinuteOf(*shortRead) != MinuteOf(*value))
        fail("TimeToShortText does not read back", text, locale);
    return 0;
}
