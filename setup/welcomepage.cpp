// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "welcomepage.h"

#include "widgets/twips.h"

#include <QPushButton>

WelcomePage::WelcomePage(Wizard &wizard)
    : WizardPage(Page::Welcome, wizard)
{
    resize(twipsToPixels(4950), twipsToPixels(3195));
    addHeading(QStringLiteral("¡Bienvenido!"), 120, 120, 2295, 495);
    // The run of spaces ends the first line, so the second part starts on a line of its own.
    addBody(QStringLiteral("Este programa de instalación instalará Tarvel Vorda 1.0 Beta.")
            + QString(102, u' ')
            + QStringLiteral("Presione el botón siguiente para continuar con la "
                             "instalación. Puede pulsar el botón salir en cualquier "
                             "momento de la instalación para cancelarla."),
        120, 840, 4695, 975);
    backButton()->setText(QStringLiteral("< Atrás"));
    backButton()->hide();
    nextButton()->setText(QStringLiteral("Siguiente >"));
}
