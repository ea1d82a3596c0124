// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <QObject>

// Return and keypad Enter press the watched button as Space does: down on the press, a click on
// the release, so that holding the key cannot run on through the pages it opens. Outside dialogs
// Qt's buttons take Space only; autoDefault would add Return, but it also draws the focused
// button as the default one and clicks on the press.
class ReturnPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
