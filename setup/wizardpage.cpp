// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "wizardpage.h"

#include "returnpressesbutton.h"
#include "widgets/textfit.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

WizardPage::WizardPage(Page page, Wizard &wizard, Qt::WindowFlags flags)
    : DescribedWindow(flags)
    , m_page(page)
    , m_wizard(wizard)
{
    setObjectName(pageName(page));
    setWindowTitle(Wizard::Title);
    // The pages were laid out for this face and size; the texts are wrapped to fit them.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    const int lefts[] = { 1080, 2160, 3720 };
    auto *returnPresses = new ReturnPressesButton(this);
    for (int index = 1; index <= 3; ++index) {
        auto *command = new QPushButton(this);
        command->setObjectName(QStringLiteral("Command%1").arg(index));
        command->setGeometry(twipsRect(lefts[index - 1], 2760, 1095, 375));
        command->installEventFilter(returnPresses);
    }
    button(3)->setText(QStringLiteral("Salir"));
    // The page opens on its way forward: Space or Return on "< Atrás" would undo the step.
    button(2)->setFocus();
    connect(button(1), &QPushButton::clicked, this, [this] { m_wizard.backClicked(m_page); });
    connect(button(2), &QPushButton::clicked, this, [this] { m_wizard.nextClicked(m_page); });
    connect(button(3), &QPushButton::clicked, this, [this] { m_wizard.exitClicked(); });
}

QLabel *WizardPage::addHeading(const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont heading(QStringLiteral("NuptialScript"), 24, QFont::Bold, true);
    label->setFont(heading);
    label->setGeometry(twipsRect(left, top, width, height));
    // The face may be missing, and the one standing in for it wider.
    shrinkFontUntilTextFits(*label);
    // Screen readers take a page's texts in the order of its children, where the buttons, made
    // first, would come before the texts. Texts and buttons do not overlap, so moving the texts
    // down the stacking order shows nothing.
    label->stackUnder(button(1));
    describeWith(label);
    return label;
}

QLabel *WizardPage::addBody(const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label2"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twipsRect(left, top, width, height));
    // Before the buttons too, for screen readers (see addHeading).
    label->stackUnder(button(1));
    describeWith(label);
    return label;
}

QPushButton *WizardPage::button(int index) const
{
    return findChild<QPushButton *>(
        QStringLiteral("Command%1").arg(index), Qt::FindDirectChildrenOnly);
}

void WizardPage::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_wizard.pageClosed(m_page);
}
