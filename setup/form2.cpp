#include "form2.h"

#include "twips.h"

#include <QPushButton>

Form2::Form2(Wizard &wizard)
    : WizardPage(Page::Form2, wizard)
{
    resize(twipsToPixels(4950), twipsToPixels(3195));
    addHeading(QStringLiteral("Licencia"), 120, 120, 2295, 495);
    addBody(QStringLiteral("El texto de la licencia de Tarvel Vorda 1.0 Beta está abierto en el "
                           "visor de textos. Cada vez que se abre esta página se le pregunta si "
                           "está de acuerdo con la licencia; sólo si responde que sí sigue la "
                           "instalación. Presione el botón siguiente para continuar."),
        120, 840, 4695, 1815);
    button(1)->setText(QStringLiteral("< Atrás"));
    button(2)->setText(QStringLiteral("Siguiente >"));
}
