// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "form2.h"

#include "widgets/twips.h"

#include <QPushButton>

Form2::Form2(Wizard &wizard)
    : WizardPage(Page::Form2, wizard)
{
    // 4950 by 3195 twips comes to 330 by 213 pixels; only resized here, not fixed as on the copy
    // page.
    resize(twipsToPixels(4950), twipsToPixels(3195));
    button(1)->setText(QStringLiteral("< Atrás"));
    button(2)->setText(QStringLiteral("Siguiente >"));
}
