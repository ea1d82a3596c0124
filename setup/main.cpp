#include "accessibility.h"
#include "fontfallbacks.h"
#include "qtpagewindows.h"
#include "qtservices.h"
#include "qttranslations.h"
#include "startupenvironment.h"
#include "windowicon.h"
#include "wizard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartupEnvironment startupEnvironment;
    QApplication app(argc, argv);
    startupEnvironment.restore();
    QApplication::setApplicationDisplayName(Wizard::Title);
    // The wizard closes one page before it opens the next; it ends the program itself when,
    // once an event has been handled, no page is left.
    QApplication::setQuitOnLastWindowClosed(false);
    // Boxes that open with no page to belong to bear the wizard's icon too.
    QApplication::setWindowIcon(windowIconFromPngs(QStringLiteral(":/icons/setup")));
    offerLargeWindowIcons();
    installQtTranslations();
    installFontFallbacks();
    Accessibility::install();

    QtServices services;
    QtPageWindows windows;
    Wizard wizard(services, windows);
    wizard.start();
    if (wizard.ended())
        return 0;
    return QApplication::exec();
}
