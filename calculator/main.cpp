#include "calculatorwindow.h"
#include "programsetup.h"
#include "qtservices.h"
#include "startupenvironment.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartupEnvironment startupEnvironment;
    QApplication app(argc, argv);
    startupEnvironment.restore();
    // Message boxes with no title of their own bear this name.
    QApplication::setApplicationDisplayName(QStringLiteral("Calculadora"));
    setUpProgram(QStringLiteral(":/icons/calculator"));

    QtServices services;
    CalculatorWindow window(services);
    window.show();
    // Closing the window ends the program: it is the last window, and nothing asks first.
    return app.exec();
}
