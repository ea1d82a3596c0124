# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Where Qt for Windows is cached, and the options it is configured with: qt_version,
# qt_configure_options, qt_cache_root and qt_prefix. Sourced from the project folder.

qt_version=6.4.2
host_cmake_dir=/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)/cmake
qt_configure_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    # moc, rcc, uic and the other build tools are Debian's own, of the same version.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Debian's source leaves out the tablet library (src/3rdparty/wintab).
    -DFEATURE_tabletevent=OFF
    # What the programs do not use; without OpenGL the platform plugin needs dynamicgl off too.
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    # Plugins the programs never load: the Direct2D platform (a second copy of the windows
    # platform's sources) and the GIF, ICO and JPEG readers (their icons are PNGs and
    # resources). Qt 6.4 builds the DirectWrite font database only with Direct2D, so it goes too:
    # the windows platform uses it only when asked to (-platform windows:fontengine=directwrite).
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_jpeg=OFF
)

qt_cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tarvel-vorda
qt_key=$( (printf '%s\n' "$qt_version" "${qt_configure_options[@]}" && cat cmake/mingw-w64-x86_64.cmake) |
    sha256sum | cut -c1-12)
qt_prefix=$qt_cache_root/qt-$qt_version-mingw-w64/$qt_key
