// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "fontfallbacks.h"

#include <QFont>
#include <QStringList>

void installFontFallbacks()
{
    // Liberation fonts share the metrics of the classic Windows faces, so captions still fit
    // the buttons they were laid out for; the URW and DejaVu faces come after as a second choice.
    const QStringList serif = { QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"),
        QStringLiteral("DejaVu Serif") };
    const QStringList sans = { QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
        QStringLiteral("DejaVu Sans") };
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    // A script face for the wizard's headings, never a plain sans: on Windows first those that
    // Windows has (Gabriola, Segoe Script) or Office put there (Monotype Corsiva).
    QStringList script = { QStringLiteral("URW Chancery L"), QStringLiteral("Z003"),
        QStringLiteral("TeX Gyre Chorus") };
#ifdef Q_OS_WIN
    script = QStringList { QStringLiteral("Segoe Script"), QStringLiteral("Gabriola"),
        QStringLiteral("Monotype Corsiva") }
        + script;
#endif
    QFont::insertSubstitutions(QStringLiteral("NuptialScript"), script);
}
