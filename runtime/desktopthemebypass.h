#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

// Seeing which desktop runs, Qt loads that desktop's theme integration before the first window:
// on GNOME or Xfce the GTK one, with GTK and GL behind it, some 70 MB and 150 ms, for dialogs and
// colours these programs do not use. Constructed before QApplication, this hides the variables
// that name the desktop; restore() puts them back once QApplication stands, so the programs
// started later (the wizard's viewer, xdg-open) still see them. A theme the user chose with
// QT_QPA_PLATFORMTHEME is left alone.
class DesktopThemeBypass
{
public:
    DesktopThemeBypass();
    ~DesktopThemeBypass() { restore(); }
    DesktopThemeBypass(const DesktopThemeBypass &) = delete;
    DesktopThemeBypass &operator=(const DesktopThemeBypass &) = delete;

    void restore();

private:
    QList<std::pair<const char *, QByteArray>> m_hidden;
};
