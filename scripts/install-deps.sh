#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Installs the Debian packages the build, the programs and the tests need; does nothing when all
# are there already. Run as root (or through sudo) on Debian 12.
set -euo pipefail

packages=(
    # build; ccache keeps what a build compiled for the next, in another folder or clone
    build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev clang libclang-rt-14-dev
    ccache
    # the beep: the desktop's sound theme through libcanberra, and its PulseAudio back-end, which
    # the alarm sound check meets with a sound server that never answers; a PulseAudio server of
    # the checks' own, and its recorder, for what is heard of the beeps
    libcanberra-dev sound-theme-freedesktop libcanberra-pulse pulseaudio pulseaudio-utils
    # fonts the windows fall back to where their own are missing
    fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
    # Windows: Qt for Windows built from Debian's source and the programs cross-compiled with
    # MinGW-w64, packaged as a zip and an NSIS installer, and run under Wine (in the Spanish and
    # English locales, which Wine takes from glibc's), with Wine's own fonts: Windows' dialog
    # faces, which the programs' widgets are drawn in
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 perl nsis
    wine wine64 fonts-wine locales
    # the Windows checks' counter of the X bell, which Wine rings for a beep
    libx11-dev
    # checks of the desktop entries, the AppStream file and the Debian package (lintian on its
    # licence)
    desktop-file-utils appstream dpkg-dev lintian
    # real windows, screenshots and window checks
    xvfb xauth xdotool x11-utils imagemagick
    # the clipboard and a Spanish keyboard layout for the calculator's key checks
    xclip x11-xkb-utils
    # Qt's own texts in Spanish (file chooser, text field menus)
    qt6-translations-l10n
    # desktops the checks run the programs on: a window manager, a Wayland compositor with
    # Qt's Wayland platform, the accessibility bus, a fake clock
    openbox weston qt6-wayland dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 faketime
    # the screen reader whose debug log shows what users of one hear
    orca
    # reading and asking the window manager from the window-manager check
    python3-xlib
)

source "$(dirname "$0")/lib/run/packages.sh"
install_packages "${packages[@]}"
