// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "time/datetimevalue.h"

#include <QtGlobal>

#include <optional>

// The wall clock's time of day, cheap enough for a clock that asks twice a second all day long.
// Turning the system's time into local time looks the time zone up again each time (on glibc a
// stat of /etc/localtime); that look-up is made once per system second, and the time of day of
// that second is kept for the ticks that fall inside it. A changed time zone or system clock
// shows within a second.
class LocalClock
{
public:
    using SystemSecondReader = qint64 (*)(); // seconds since 1970-01-01 UTC
    using LocalTimeReader = DateTimeValue (*)(qint64 systemSecond); // its local time of day

    // The readers stand in for the system's own in tests.
    explicit LocalClock(
        SystemSecondReader readSystemSecond = nullptr, LocalTimeReader readLocalTime = nullptr);

    DateTimeValue now();

private:
    SystemSecondReader m_readSystemSecond;
    LocalTimeReader m_readLocalTime;
    std::optional<qint64> m_systemSecond; // the second last read
    DateTimeValue m_localTime;
};
