// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QList>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>

// The finite values among 20000 drawn from a generator seeded with `seed`: half raw bit patterns
// (all magnitudes, denormals), half everyday values. The same seed gives the same values, so a
// failure can be run again.
inline QList<double> sampleNumbers(quint32 seed)
{
    const auto fromBits = [](quint64 bits) {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    QRandomGenerator random(seed);
    QList<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 2
            ? fromBits(random.generate64())
            : (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-8, 20));
        if (std::isfinite(value))
            values << value;
    }
    return values;
}
