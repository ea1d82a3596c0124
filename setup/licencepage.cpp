// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "licencepage.h"

#include "widgets/twips.h"

#include <QPushButton>

LicencePage::LicencePage(Wizard &wizard)
    : WizardPage(Page::Licence, wizard)
{
    // 4950 by 3195 twips is (4950 + 7) / 15 = 330 by (3195 + 7) / 15 = 213 pixels; resized here,
    // not fixed.
    resize(twipsToPixels(4950), twipsToPixels(3195));
    backButton()->setText(QStringLiteral("< Atrás"));
    nextButton()->setText(QStringLiteral("Siguiente >"));
}
