/*
 * Builds the text readers hear from the window's direct child labels, in child order, skipping
 * hidden or blank ones. It joins them with a space and adds a full stop after any text lacking its
 * own end mark.
 */
#include "describedwindow.h"

#include <QLabel>

DescribedWindow::DescribedWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
{
}

QString DescribedWindow::description() const
{
    QString description;
    const QList<QLabel *> labels = findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : labels) {
        const QString text = label->text().simplified();
        if (label->isHidden() || text.isEmpty())
            continue;
        if (!description.isEmpty()) {
            // A heading without a stop of its own still ends where the text starts.
            if (!QStringLiteral(".:;!?").contains(description.back()))
                description += u'.';
            description += u' ';
        }
        description += text;
    }
    return description;
}
