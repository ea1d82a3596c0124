#!/usr/bin/env bash
# Windows stays buildable: every source of the programs, the Windows-only branches included,
# must compile for Windows. Qt for Windows is not packaged for Debian, so this checks the
# sources with the MinGW-w64 compiler against Qt's (platform-independent) headers, without
# linking; a full Windows build needs Qt for Windows.
# Usage: scripts/check-windows-build.sh [build folder, default build] (configured by CMake: the
# project's compile definitions are read from its compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
qt=/usr/include/x86_64-linux-gnu/qt6

# The definitions CMakeLists.txt gives every source, less the build type's switches, so that
# assertions are compiled too; UNICODE and _UNICODE are what Qt's CMake adds on Windows.
common=$(python3 scripts/lib/common-definitions.py "$build")
mapfile -t definitions < <(grep -v -x -e -DNDEBUG -e -DQT_NO_DEBUG <<<"$common")
definitions+=(-DUNICODE -D_UNICODE)

status=0
for source in runtime/*/*.cpp calculator/*.cpp alarm/*.cpp setup/*.cpp; do
    x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -Wall -Wextra -Werror "${definitions[@]}" \
        -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets" \
        -Iruntime -Icalculator -Ialarm -Isetup "$source" || { echo "FAILED: $source"; status=1; }
done
[ $status -eq 0 ] && echo "windows: every source compiles"
exit $status
