#include "programstart.h"

#include "widgets/accessibility.h"
#include "startup/fontfallbacks.h"
#include "startup/qttranslations.h"
#include "startup/windowicon.h"

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler s_qtHandler = nullptr;

// Qt ends with an abort (and a core file) when no platform can be opened. The fatal message is
// replaced with one a user can read, and the program ends as a failed command does. Qt's own
// warnings before it (which display, which plugin) still go out as usual.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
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

} // namespace

ProgramStart::ProgramStart(int argc, char *argv[], const Program &program)
{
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
    s_qtHandler = qInstallMessageHandler(startMessages);
    m_application.emplace(m_argc, m_argv.data());
    qInstallMessageHandler(s_qtHandler);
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
    Accessibility::install();
    m_services.emplace();
}
