#include "alarmform.h"
#include "desktopthemebypass.h"
#include "fontfallbacks.h"
#include "qtservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    DesktopThemeBypass desktopThemeBypass;
    QApplication application(argc, argv);
    desktopThemeBypass.restore();
    // The application's name, not a display name: Qt would append a display name to every
    // caption, and the minimised caption must be the time alone.
    QApplication::setApplicationName(QStringLiteral("Horiva"));
    installFontFallbacks();

    QtServices services;
    AlarmForm form(services);
    form.show();
    return application.exec();
}
