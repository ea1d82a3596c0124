#include "accessibility.h"
#include "calculatorwindow.h"
#include "fontfallbacks.h"
#include "qtservices.h"
#include "qttranslations.h"
#include "startupenvironment.h"
#include "windowicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartupEnvironment startupEnvironment;
    QApplication app(argc, argv);
    startupEnvironment.restore();
    // Message boxes with no title of their own bear this name.
    QApplication::setApplicationDisplayName(QStringLiteral("Calculadora"));
    // Boxes that open with no window of the program to belong to bear its icon too.
    QApplication::setWindowIcon(windowIconFromPngs(QStringLiteral(":/icons/calculator")));
    offerLargeWindowIcons();
    installQtTranslations();
    installFontFallbacks();
    Accessibility::install();

    QtServices services;
    CalculatorWindow window(services);
    window.show();
    // Closing the window ends the program: it is the last window, and nothing asks first.
    return app.exec();
}
