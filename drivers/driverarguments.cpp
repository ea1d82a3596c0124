// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "driverarguments.h"

#include <QLocale>
#include <QString>

#include <cstring>

bool applyDriverArguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        // Any argument other than "--locale", or a "--locale" with no name after it, fails the
        // whole line. A repeated option sets the default again.
        if (std::strcmp(argv[i], "--locale") != 0 || i + 1 >= argc)
            return false;
        QLocale::setDefault(QLocale(QString::fromLocal8Bit(argv[++i])));
    }
    return true;
}
