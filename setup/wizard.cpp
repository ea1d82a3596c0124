// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "wizard.h"

const QString Wizard::Title = QStringLiteral("Instalación de Tarvel Vorda 1.0 Beta");
const QString Wizard::ViewerCommandLine = QStringLiteral(R"(notepad.exe c:\install\EULA.TXT)");
const QString Wizard::CopierCommandLine = QStringLiteral(R"(c:\install\install.com)");
const QString Wizard::AgreementQuestion = QStringLiteral("¿Esta de acuerdo con la licencia?");

QString pageObjectName(Page page)
{
    switch (page) {
    case Page::Welcome:
        return QStringLiteral("Form1");
    case Page::Licence:
        return QStringLiteral("Form2");
    case Page::Copy:
        return QStringLiteral("Form3");
    }
    return QString();
}

Wizard::Wizard(Services &services, PageWindows &windows)
    : m_services(services)
    , m_windows(windows)
{
}

void Wizard::start()
{
    showPage(Page::Welcome);
}

void Wizard::backClicked(Page page)
{
    if (m_ended)
        return;
    switch (page) {
    case Page::Welcome:
        return; // the button is hidden
    case Page::Licence:
        // The next page is up before this one goes, here and below: a program whose active
        // window closes first may lose the foreground on Windows, and its next page then opens
        // behind, inactive, with the keyboard elsewhere.
        showPage(Page::Welcome);
        closePage(Page::Licence);
        break;
    case Page::Copy:
        closePage(Page::Copy);
        if (!showPage(Page::Licence))
            return;
        break;
    }
    endIfNoPageOpen();
}

void Wizard::nextClicked(Page page)
{
    if (m_ended)
        return;
    switch (page) {
    case Page::Welcome:
        // The welcome page stays behind the licence question until the agreement page is up.
        if (!showPage(Page::Licence))
            return;
        closePage(Page::Welcome);
        break;
    case Page::Licence:
        showPage(Page::Copy);
        closePage(Page::Licence);
        break;
    case Page::Copy:
        // The copier works on its own; the page gives no sign of progress or completion, only
        // of its failure. One copier at a time: a second would write the same files.
        if (m_copierRunning) {
            m_services.SoundBeep();
            return;
        }
        m_copierRunning = startCommand(CopierCommandLine, WindowMode::Hidden,
            [this](const CommandEnd &end) { copierEnded(end); });
        break;
    }
    endIfNoPageOpen();
}

void Wizard::exitClicked()
{
    if (!m_ended)
        endProgram();
}

void Wizard::pageClosed(Page page)
{
    if (m_ended || !m_open.contains(page))
        return;
    m_open.removeAll(page);
    endIfNoPageOpen();
}

bool Wizard::showPage(Page page)
{
    if (page == Page::Licence && !agreementStep())
        return false;
    m_open.append(page);
    m_windows.showPage(page, *this);
    return true;
}

void Wizard::closePage(Page page)
{
    // Marked closed first, so that the window's own close report finds nothing left to do.
    m_open.removeAll(page);
    m_windows.closePage(page);
}

bool Wizard::agreementStep()
{
    startCommand(ViewerCommandLine, WindowMode::Maximized);
    if (m_services.ShowMessage(AgreementQuestion, MessageStyle::YesNo, Title)
        == MessageAnswer::No) {
        endProgram();
        return false;
    }
    return true;
}

bool Wizard::startCommand(
    const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd)
{
    // The wizard goes on as if the program had started, so a failure is told here, or it
    // would read as success.
    const StartResult failure = m_services.StartCommand(commandLine, windowMode, std::move(onEnd));
    if (failure)
        m_services.ShowMessage(
            cannotStartMessage(commandLine, *failure), MessageStyle::Warning, Title);
    return !failure;
}

void Wizard::copierEnded(const CommandEnd &end)
{
    m_copierRunning = false;
    // A copier that ends well, as one still copying, gives no sign; the page stays as it is.
    if (m_ended || !end.failed())
        return;
    m_services.ShowMessage(
        commandFailedMessage(CopierCommandLine, end), MessageStyle::Warning, Title);
}

void Wizard::endProgram()
{
    m_ended = true;
    m_open.clear();
    m_services.EndProgram();
}

void Wizard::endIfNoPageOpen()
{
    if (m_open.isEmpty() && !m_ended) {
        m_ended = true;
        m_windows.finish();
    }
}
