// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "describedwindow.h"

#include <QLabel>

DescribedWindow::DescribedWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
{
}

void DescribedWindow::describeWith(QLabel *label)
{
    m_describingLabels.append(label);
    label->setAccessibleName(label->text().simplified());
    // Readers relate a label to its buddy; one with a relation is not read again on its own. The
    // texts have no mnemonic, so the buddy adds no shortcut.
    label->setBuddy(this);
}

QString DescribedWindow::description() const
{
    QString description;
    for (const QLabel *label : m_describingLabels) {
        if (!label || label->isHidden() || label->accessibleName().isEmpty())
            continue;
        if (!description.isEmpty()) {
            // A heading without a stop of its own still ends where the text starts.
            if (!QStringLiteral(".:;!?").contains(description.back()))
                description += u'.';
            description += u' ';
        }
        description += label->accessibleName();
    }
    return description;
}
