// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "copypage.h"

#include "widgets/taskbarlessdialog.h"
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

CopyPage::CopyPage(Wizard &wizard)
    // A fixed dialog border with a close button only, and no taskbar button.
    : WizardPage(Page::Copy, wizard, taskbarlessDialogFlags())
{
    keepOutOfTaskbar(*this);
    // (4980 + 7) / 15 gives 332 pixels wide and (3225 + 7) / 15 gives 215 high at 96 dpi.
    const QSize size(twipsToPixels(4980), twipsToPixels(3225));
    // A fixed size, so the page cannot be resized.
    setFixedSize(size);
    // Centred in the primary screen's available area, the part not taken by panels; when there is
    // no primary screen, the page keeps the position the system gives it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry()));
    addHeading(QStringLiteral("Copiado de archivos"), 0, 0, 3495, 495);
    addBody(QStringLiteral("Pulse el botón instalar para instalar Tarvel Vorda 1.0 Beta en el "
                           "directorio \"c:\\Vorda\". Recuerde que para un rápido acceso a los "
                           "programas debe crear usted mismos los accesos directos y que para "
                           "desinstalar sólo debe borrar el directorio \"c:\\Vorda\"."),
        0, 720, 4935, 975);
    // Back and next buttons get the copy page's labels; "Instalar" on next starts the copy.
    backButton()->setText(QStringLiteral("< Atrás"));
    nextButton()->setText(QStringLiteral("Instalar"));
}
