#include "qtservices.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

namespace {

QString titleOrProgramName(const QString &title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

} // namespace

MessageAnswer QtServices::ShowMessage(
    const QString &prompt, MessageStyle style, const QString &title)
{
    // The buttons are named here rather than left to Qt's translations, so that the boxes read
    // in Spanish whatever translations the machine has.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOrProgramName(title));
    box.setText(prompt);
    box.setWindowModality(Qt::ApplicationModal);
    if (style == MessageStyle::YesNo) {
        box.setIcon(QMessageBox::NoIcon);
        QPushButton *yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setIcon(style == MessageStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    QPushButton *ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString QtServices::AskText(const QString &prompt, const QString &title, const QString &initialText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(titleOrProgramName(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtServices::EndProgram()
{
    // Every window goes at once; the event loops (a modal box's too) stop as soon as the
    // handler that called this returns, so no further event is handled.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

DateTimeValue QtServices::CurrentTime()
{
    const QTime now = QTime::currentTime();
    return DateTimeValue::fromTimeOfDay(now.hour(), now.minute(), now.second());
}
