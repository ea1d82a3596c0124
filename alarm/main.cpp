#include "alarmform.h"
#include "fontfallbacks.h"
#include "qtservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The application's name, not a display name: Qt would append a display name to every
    // caption, and the minimised caption must be the time alone.
    QApplication::setApplicationName(QStringLiteral("Horiva"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/alarm/horiva.png")));
    installFontFallbacks();

    QtServices services;
    AlarmForm form(services);
    form.show();
    return application.exec();
}
