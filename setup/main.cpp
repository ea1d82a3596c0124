#include "qtpagewindows.h"
#include "programsetup.h"
#include "qtservices.h"
#include "startupenvironment.h"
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
    setUpProgram(QStringLiteral(":/icons/setup"));

    QtServices services;
    QtPageWindows windows;
    Wizard wizard(services, windows);
    wizard.start();
    if (wizard.ended())
        return 0;
    return QApplication::exec();
}
