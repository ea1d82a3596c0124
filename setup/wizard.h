// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include "services/services.h"

#include <QList>
#include <QString>

// The three pages of the wizard.
enum class Page {
    Welcome,
    Licence, // the licence agreement
    Copy, // starts the copier
};

// The page window's object name, which tests and accessibility tools find it by: "Form1" for the
// welcome page, "Form2" for the licence and "Form3" for the copy page.
QString pageObjectName(Page page);

class Wizard;

// Opens and closes the page windows. The program's windows implement it; tests stand in for it
// to see which pages are open and in which order they came and went.
class PageWindows
{
public:
    virtual ~PageWindows() = default;
    // Creates the page anew and shows it; its buttons and frame report to wizard.
    virtual void showPage(Page page, Wizard &wizard) = 0;
    virtual void closePage(Page page) = 0;
    // No page is open once an event has been handled: the program ends on its own.
    virtual void finish() = 0;
};

// The steps behind the pages' buttons, in the order the wizard runs them. The windows pass
// every click and every close with the window frame here, and do nothing else themselves.
//
// The program ends through EndProgram ("Salir", a No to the licence question) or when no page
// is open once an event has been handled; a step that closes its own page and then opens
// another does not end it.
//
// A viewer or copier that cannot start is shown in a warning box, and so is a copier that ends with
// a failure, whenever the services tell it: the wizard must outlive the event loop that does.
class Wizard
{
public:
    static const QString Title;
    static const QString ViewerCommandLine;
    static const QString CopierCommandLine;
    static const QString AgreementQuestion;

    Wizard(Services &services, PageWindows &windows);

    // Shows the welcome page.
    void start();

    // "< Atrás": back to the page before. The welcome page's one is never shown.
    void backClicked(Page page);
    // "Siguiente >" on the first two pages, "Instalar" on the copy page. While the
    // copier it started runs, "Instalar" only beeps; once that copier has ended, however it
    // ended, it starts one again.
    void nextClicked(Page page);
    // "Salir", on every page.
    void exitClicked();
    // A page went away with the window frame (or was closed by the wizard itself: then this
    // does nothing).
    void pageClosed(Page page);

    bool isOpen(Page page) const { return m_open.contains(page); }
    const QList<Page> &openPages() const { return m_open; }
    // EndProgram was called or the program ended on its own; nothing more is handled.
    bool ended() const { return m_ended; }

private:
    // The page opens anew; the licence page's opening runs the agreement step first. False when
    // that step ended the program: the caller must return at once.
    bool showPage(Page page);
    void closePage(Page page);
    // Opens the licence text and asks for agreement; a No ends the program (false).
    bool agreementStep();
    // Starts the viewer or the copier; a failure to start is shown in a warning box. True when
    // it started.
    bool startCommand(
        const QString &commandLine, WindowMode windowMode, CommandEndHandler onEnd = nullptr);
    // The copier has ended: a failure is shown in a warning box, wherever the wizard is.
    void copierEnded(const CommandEnd &end);
    void endProgram();
    void endIfNoPageOpen();

    Services &m_services;
    PageWindows &m_windows;
    QList<Page> m_open;
    bool m_ended = false;
    bool m_copierRunning = false; // started by "Instalar", its end not yet told
};
