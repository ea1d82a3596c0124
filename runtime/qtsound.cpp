#include "qtservices.h"

#include <QApplication>

void QtServices::SoundBeep()
{
    QApplication::beep();
}
