/*
 * Runs each program's shared start-up steps in one call, once QApplication exists, setting the
 * window icon before the rest.
 */
#include "programsetup.h"

#include "accessibility.h"
#include "fontfallbacks.h"
#include "qttranslations.h"
#include "windowicon.h"

#include <QApplication>

void setUpProgram(const QString &iconStem)
{
    QApplication::setWindowIcon(windowIconFromPngs(iconStem));
    offerLargeWindowIcons();
    installQtTranslations();
    installFontFallbacks();
    Accessibility::install();
}
