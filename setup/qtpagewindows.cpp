// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "qtpagewindows.h"

#include "copypage.h"
#include "licencepage.h"
#include "welcomepage.h"

#include <QCoreApplication>

namespace {

std::size_t indexOf(Page page)
{
    return static_cast<std::size_t>(page);
}

} // namespace

QtPageWindows::QtPageWindows(std::function<void()> onFinish)
    : m_onFinish(std::move(onFinish))
{
    if (!m_onFinish)
        m_onFinish = [] { QCoreApplication::quit(); };
}

QtPageWindows::~QtPageWindows()
{
    for (QPointer<QWidget> &page : m_pages)
        delete page.data();
}

void QtPageWindows::showPage(Page page, Wizard &wizard)
{
    closePage(page);
    QWidget *window = nullptr;
    switch (page) {
    case Page::Welcome:
        window = new WelcomePage(wizard);
        break;
    case Page::Licence:
        window = new LicencePage(wizard);
        break;
    case Page::Copy:
        window = new CopyPage(wizard);
        break;
    }
    // Closing a page ends it: shown again, it is created anew.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_pages[indexOf(page)] = window;
    window->show();
}

void QtPageWindows::closePage(Page page)
{
    // close() only schedules the deletion, so a page may close itself from its own button.
    if (QWidget *window = m_pages[indexOf(page)].data())
        window->close();
    m_pages[indexOf(page)] = nullptr;
}

void QtPageWindows::finish()
{
    m_onFinish();
}
