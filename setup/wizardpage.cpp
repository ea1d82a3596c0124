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
    setObjectName(pageObjectName(page));
    setWindowTitle(Wizard::Title);
    // The pages were laid out for this face and size; the texts are wrapped to fit them.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto *returnPresses = new ReturnPressesButton(this);
    m_backButton = addButton("Command1", 1080, returnPresses);
    m_nextButton = addButton("Command2", 2160, returnPresses);
    QPushButton *exitButton = addButton("Command3", 3720, returnPresses);
    exitButton->setText(QStringLiteral("Salir"));
    // The page opens on its way forward: Space or Return on "< Atrás" would undo the step.
    m_nextButton->setFocus();
    connect(m_backButton, &QPushButton::clicked, this, [this] { m_wizard.backClicked(m_page); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { m_wizard.nextClicked(m_page); });
    connect(exitButton, &QPushButton::clicked, this, [this] { m_wizard.exitClicked(); });
}

QPushButton *WizardPage::addButton(const char *objectName, int left, QObject *returnPresses)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(twipsRect(left, 2760, 1095, 375));
    button->installEventFilter(returnPresses);
    return button;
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
    label->stackUnder(m_backButton);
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
    label->stackUnder(m_backButton);
    describeWith(label);
    return label;
}

void WizardPage::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_wizard.pageClosed(m_page);
}
