// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "startup/startupenvironment.h"

#include <QtTest>

namespace {

// A null QByteArray stands for a variable that is not set at all.
void setVariable(const char *name, const QByteArray &value)
{
    // A null array unsets the variable while an empty one sets it to the empty text, so rows can
    // tell "not set" from "set to nothing".
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QByteArray variable(const char *name)
{
    // Gives a null array for an unset variable, so the checks below can tell it from one set to an
    // empty value.
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
}

// initTestCase saves these variables by index into m_outside, cleanup unsets them after each row,
// and cleanupTestCase writes them back by the same index.
const char *const touchedVariables[] = { "DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION" };

} // namespace

// What Qt sees while QApplication starts, and that the programs started later see the user's
// own environment again.
class TestStartupEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void choosesPlatform_data();
    void choosesPlatform();
    void hidesDesktopUnlessThemeChosen_data();
    void hidesDesktopUnlessThemeChosen();
    void namesTheDisplayThatFailed_data();
    void namesTheDisplayThatFailed();

private:
    // One value per entry of touchedVariables, in the same order; a null entry means that variable
    // was unset outside the test.
    QList<QByteArray> m_outside;
};

void TestStartupEnvironment::initTestCase()
{
    for (const char *name : touchedVariables)
        m_outside.append(variable(name));
}

// Leaves every row starting with none of these variables set, whatever the previous row or the
// constructor did.
void TestStartupEnvironment::cleanup()
{
    for (const char *name : touchedVariables)
        qunsetenv(name);
}

void TestStartupEnvironment::cleanupTestCase()
{
    for (qsizetype i = 0; i < m_outside.size(); ++i)
        setVariable(touchedVariables[i], m_outside.at(i));
}

void TestStartupEnvironment::choosesPlatform_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("userPlatform");
    QTest::addColumn<QByteArray>("platformAtStart");

    // A null array, so the rows that use it leave the variable unset.
    const QByteArray unset;
    QTest::newRow("x-display-comes-first")
        << QByteArray(":0") << unset << QByteArray("xcb;wayland");
    QTest::newRow("wayland-without-x-display") << unset << unset << QByteArray("wayland;xcb");
    // An empty DISPLAY counts as empty for qEnvironmentVariableIsEmpty, so the constructor puts
    // Wayland first just as when DISPLAY is unset.
    QTest::newRow("empty-display-is-no-display")
        << QByteArray("") << unset << QByteArray("wayland;xcb");
    QTest::newRow("users-platform-wins")
        << QByteArray(":0") << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("users-platform-wins-without-x")
        << unset << QByteArray("xcb") << QByteArray("xcb");
    // The constructor replaces an empty choice; restore must then put the empty value back rather
    // than unsetting it.
    QTest::newRow("empty-platform-is-no-choice")
        << QByteArray(":0") << QByteArray("") << QByteArray("xcb;wayland");
}

void TestStartupEnvironment::choosesPlatform()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("X and Wayland are the platforms of Linux and the other Unix desktops only");
#endif
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, userPlatform);
    QFETCH(QByteArray, platformAtStart);
    setVariable("DISPLAY", display);
    setVariable("QT_QPA_PLATFORM", userPlatform);

    // The constructor changes the platform here; restore() is called explicitly, so the
    // destructor's later restore finds an empty list and does nothing.
    StartupEnvironment environment;
    QCOMPARE(variable("QT_QPA_PLATFORM"), platformAtStart);
    environment.restore();

    QCOMPARE(variable("QT_QPA_PLATFORM"), userPlatform);
    // QByteArray compares a null array equal to an empty one, so whether the variable is set at
    // all is compared separately.
    QCOMPARE(variable("QT_QPA_PLATFORM").isNull(), userPlatform.isNull());
    QCOMPARE(variable("DISPLAY"), display);
}

void TestStartupEnvironment::hidesDesktopUnlessThemeChosen_data()
{
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("desktop-hidden") << QByteArray() << true;
    QTest::newRow("users-theme-keeps-desktop") << QByteArray("gtk3") << false;
}

void TestStartupEnvironment::hidesDesktopUnlessThemeChosen()
{
    QFETCH(QByteArray, theme);
    QFETCH(bool, hidden);
    setVariable("QT_QPA_PLATFORMTHEME", theme);
    // Both desktop variables are set, so the constructor has something to hide unless a theme is
    // chosen.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("DESKTOP_SESSION", "gnome");

    {
        // Leaving the block runs the destructor, which restores what the constructor hid.
        StartupEnvironment environment;
        QCOMPARE(qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP"), !hidden);
        QCOMPARE(qEnvironmentVariableIsSet("DESKTOP_SESSION"), !hidden);
    }

    QCOMPARE(variable("XDG_CURRENT_DESKTOP"), QByteArray("GNOME"));
    QCOMPARE(variable("DESKTOP_SESSION"), QByteArray("gnome"));
    QCOMPARE(variable("QT_QPA_PLATFORMTHEME"), theme);
}

void TestStartupEnvironment::namesTheDisplayThatFailed_data()
{
    QTest::addColumn<QByteArray>("platforms");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("message");

    const QByteArray none;
    QTest::newRow("no-display-at-all") << QByteArray("wayland;xcb") << none << none
                                       << "No se puede abrir la pantalla: WAYLAND_DISPLAY no está "
                                          "definida; DISPLAY no está definida.";
    QTest::newRow("dead-x-display")
        << QByteArray("xcb;wayland") << QByteArray(":99") << none
        << "No se puede abrir la pantalla: no se puede conectar con «:99» (DISPLAY); "
           "WAYLAND_DISPLAY no está definida.";
    QTest::newRow("dead-wayland-display")
        << QByteArray("wayland;xcb") << none << QByteArray("wayland-9")
        << "No se puede abrir la pantalla: no se puede conectar con «wayland-9» "
           "(WAYLAND_DISPLAY); DISPLAY no está definida.";
    QTest::newRow("unknown-platform")
        << QByteArray("bogus") << QByteArray(":0") << none
        << "No se puede abrir la pantalla: la plataforma «bogus» (QT_QPA_PLATFORM) no está "
           "disponible.";
    // "xcb:nograb" is cut at the colon to xcb and names DISPLAY. "wayland-egl" starts with wayland
    // and names WAYLAND_DISPLAY. The second "xcb" gives the same text again and is dropped as a
    // duplicate.
    QTest::newRow("platform-options-and-wayland-variants")
        << QByteArray("xcb:nograb;wayland-egl;xcb") << QByteArray(":5") << QByteArray("w-1")
        << "No se puede abrir la pantalla: no se puede conectar con «:5» (DISPLAY); no se puede "
           "conectar con «w-1» (WAYLAND_DISPLAY).";
    // Null platforms trim to empty, so noDisplayMessage tries only "xcb" and names DISPLAY alone.
    QTest::newRow("no-platform-named-is-x") << none << none << none
                                            << "No se puede abrir la pantalla: DISPLAY no está "
                                               "definida.";
}

void TestStartupEnvironment::namesTheDisplayThatFailed()
{
    QFETCH(QByteArray, platforms);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, message);
    // Calls only noDisplayMessage, so these rows need no environment and run on every system.
    QCOMPARE(noDisplayMessage(platforms, display, waylandDisplay), message);
}

QTEST_GUILESS_MAIN(TestStartupEnvironment)
#include "tst_startupenvironment.moc"
