#!/usr/bin/env bash
# Windows stays buildable: every source of the programs, the Windows-only branches included,
# must compile for Windows. Qt for Windows is not packaged for Debian, so this checks the
# sources with the MinGW-w64 compiler against Qt's (platform-independent) headers, without
# linking; a full Windows build needs Qt for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
qt=/usr/include/x86_64-linux-gnu/qt6
status=0
for source in runtime/*.cpp calculator/*.cpp alarm/*.cpp setup/*.cpp; do
    x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -Wall -Wextra -Werror \
        -DUNICODE -D_UNICODE -DQT_NO_CONTEXTLESS_CONNECT \
        -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets" \
        -Iruntime -Icalculator -Ialarm -Isetup "$source" || { echo "FAILED: $source"; status=1; }
done
[ $status -eq 0 ] && echo "windows: every source compiles"
exit $status
