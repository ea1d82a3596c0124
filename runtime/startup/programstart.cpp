// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "programstart.h"

#include "widgets/accessibility.h"
#include "startup/fontfallbacks.h"
#include "startup/keyreleases.h"
#include "startup/qttranslations.h"
#include "startup/runningmark.h"
#include "startup/windowicon.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QtMessageHandler s_qtHandler = nullptr;

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> *s_held = nullptr;

// Qt's own diagnostics, asked for with Qt's variable for them: shown as they come.
bool qtDiagnosticsAsked()
{
    const QByteArray value = qgetenv("QT_DEBUG_PLUGINS");
    return !value.isEmpty() && value != "0";
}

// While QApplication starts, Qt's messages are held back: where no display can be opened, its
// English lines about displays and plugins would stand before the one a user can read. They go
// out as usual once the application stands. Qt ends with an abort (and a core file) when no
// platform can be opened: the fatal message is replaced with one line naming the problem, and
// the program ends as a failed command does.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (s_held && !qtDiagnosticsAsked())
            s_held->push_back({ type, QByteArray(context.category), message });
        else
            s_qtHandler(type, context, message);
        return;
    }
    const QString reason = noDisplayMessage(
        qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    const QByteArray text = (reason + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// The messages held while QApplication started, to the handler that was there before.
void releaseHeldMessages(std::vector<HeldMessage> &held)
{
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
            message.category.isEmpty() ? nullptr : message.category.constData());
        s_qtHandler(message.type, context, message.text);
    }
    held.clear();
}

} // namespace

ProgramStart::ProgramStart(int argc, char *argv[], const Program &program)
{
    markRunningFromFolder(program.name);
    // The instance half of the window class is taken from the program file's name, which may
    // not be ASCII ("Instalación"); X's "-name" gives it the program's plain name instead.
    m_arguments.emplace_back(argc > 0 ? argv[0] : "");
    m_arguments.emplace_back("-name");
    m_arguments.emplace_back(program.name.toLatin1());
    for (int index = 1; index < argc; ++index)
        m_arguments.emplace_back(argv[index]);
    for (QByteArray &argument : m_arguments)
        m_argv.push_back(argument.data());
    m_argc = int(m_arguments.size());
    m_argv.push_back(nullptr);

    for (const auto &[name, value] : program.startEnvironment)
        m_environment.setUnlessUserSet(name, value);
    std::vector<HeldMessage> held;
    s_held = &held;
    s_qtHandler = qInstallMessageHandler(startMessages);
    m_application.emplace(m_argc, m_argv.data());
    qInstallMessageHandler(s_qtHandler);
    s_held = nullptr;
    releaseHeldMessages(held);
    m_environment.restore();

    QApplication::setApplicationName(program.name);
    if (!program.displayName.isEmpty())
        QApplication::setApplicationDisplayName(program.displayName);
    QApplication::setDesktopFileName(program.desktopFileName);
    // The icon of every window, and of boxes that open with no window to belong to.
    QApplication::setWindowIcon(windowIconFromPngs(QStringLiteral(":/icons/") + program.iconStem));
    offerLargeWindowIcons();
    installQtTranslations();
    installFontFallbacks();
    mendLostKeyReleases();
    Accessibility::install();
    m_services.emplace();
}
