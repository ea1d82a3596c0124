// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "pressablearea.h"

#include "widgets/valuelabel.h"

#include <QMouseEvent>

PressableArea::PressableArea(const QString &accessibleName, QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(accessibleName);
    // Not ClickFocus: a click changes nothing but what the click does.
    setFocusPolicy(Qt::TabFocus);
}

void PressableArea::describeWith(ValueLabel *label)
{
    m_describingLabel = label;
}

void PressableArea::mousePressEvent(QMouseEvent *event)
{
    // Other buttons do nothing, and go no further than the area.
    if (event->button() == Qt::LeftButton)
        emit pressed();
}
