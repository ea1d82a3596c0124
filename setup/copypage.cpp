// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "copypage.h"

#include "widgets/twips.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

// A fixed dialog border with a close button only. Qt::Tool keeps the page a top-level window of
// its own while leaving it out of the taskbar: on X11 it becomes a utility window, on Windows a
// tool window, and neither gets a taskbar entry.
static constexpr Qt::WindowFlags copyPageFlags = Qt::Tool | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
    | Qt::MSWindowsFixedSizeDialogHint;

CopyPage::CopyPage(Wizard &wizard)
    : WizardPage(Page::Copy, wizard, copyPageFlags)
{
    const QSize size(twipsToPixels(4980), twipsToPixels(3225));
    setFixedSize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry()));
    addHeading(QStringLiteral("Copiado de archivos"), 0, 0, 3495, 495);
    addBody(QStringLiteral("Pulse el botón instalar para instalar Tarvel Vorda 1.0 Beta en el "
                           "directorio \"c:\\Vorda\". Recuerde que para un rápido acceso a los "
                           "programas debe crear usted mismos los accesos directos y que para "
                           "desinstalar sólo debe borrar el directorio \"c:\\Vorda\"."),
        0, 720, 4935, 975);
    backButton()->setText(QStringLiteral("< Atrás"));
    nextButton()->setText(QStringLiteral("Instalar"));
}
