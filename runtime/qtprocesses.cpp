#include "qtservices.h"

#include <QProcess>

void QtServices::StartProgram(const QString &commandLine, int windowMode)
{
    Q_UNUSED(windowMode);
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return;
    const QString program = arguments.takeFirst();
    QProcess::startDetached(program, arguments);
}
