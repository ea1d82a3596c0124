// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "widgets/describedwindow.h"
#include "wizard.h"

class QLabel;
class QPushButton;

// What the three pages share: the caption, the icon, the window's font and the three buttons
// along the bottom (back, next and exit: "Command1" to "Command3" to tests and accessibility
// tools), which pass their clicks to the wizard. Closing the page with the window frame is
// reported to the wizard too. From the keyboard, Return and keypad Enter press the focused
// button as Space does, and each page opens with the focus on its forward button.
class WizardPage : public DescribedWindow
{
    Q_OBJECT

public:
    WizardPage(Page page, Wizard &wizard, Qt::WindowFlags flags = Qt::Window);

protected:
    // The heading, "NuptialScript" 24 point bold italic, at a place in twips; smaller where the
    // face standing in for it would not fit the whole text.
    QLabel *addHeading(const QString &text, int left, int top, int width, int height);
    // The body text, wrapped at the label's width, at a place in twips.
    QLabel *addBody(const QString &text, int left, int top, int width, int height);
    // "< Atrás" and the forward button, whose texts each page sets; "Salir" is the same on all.
    QPushButton *backButton() const { return m_backButton; }
    QPushButton *nextButton() const { return m_nextButton; }

    void closeEvent(QCloseEvent *event) override;

private:
    // A button along the bottom, at left in twips, that returnPresses lets Return press.
    QPushButton *addButton(const char *objectName, int left, QObject *returnPresses);

    Page m_page;
    Wizard &m_wizard;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_nextButton = nullptr;
};
