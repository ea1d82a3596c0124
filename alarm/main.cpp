#include "alarmform.h"
#include "menubarstyle.h"
#include "programsetup.h"
#include "qtservices.h"
#include "startupenvironment.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartupEnvironment startupEnvironment;
    // The clock repaints its label once a second. Through X shared memory each repaint waits for
    // the X server's answer, a round trip that wakes the connection's reader thread and then this
    // one; sending the label's few kilobytes over the socket costs less, there and in the server.
    startupEnvironment.setUnlessUserSet("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    startupEnvironment.restore();
    // The application's name, not a display name: Qt would append a display name to every
    // caption, and the minimised caption must be the time alone.
    QApplication::setApplicationName(QStringLiteral("Horiva"));
    setUpProgram(QStringLiteral(":/alarm/horiva"));
    QApplication::setStyle(new MenuBarStyle);

    QtServices services;
    AlarmForm form(services);
    form.show();
    return application.exec();
}
