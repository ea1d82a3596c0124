# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Running the Windows programs under Wine, in a prefix of the checks' own. Source it from the
# project folder (after scripts/windows/lib/qt-cache.sh), then call use_wine_prefix FOLDER.
#   use_wine_prefix FOLDER   exports WINEPREFIX and a quiet Wine that finds Qt's and MinGW's DLLs
#                            (WINEPATH); makes the prefix on first use (wineboot -i, about half a
#                            minute), with Wine's own fonts in it
#   keep_wine_server         one wine server and the prefix's services for every program the
#                            script starts, ended with it
#   wine_run PROGRAM ARG...  runs a Windows program (64-bit Wine, no 32-bit part needed)
#   windows_path PATH        the path as Windows programs under Wine see it (Z:\...)

source "$(dirname "${BASH_SOURCE[0]}")/../../lib/run/on-exit.sh"

# The 64-bit loader itself: Debian's `wine` wrapper asks for the 32-bit part on every start.
if command -v wine64 >/dev/null; then
    wine_binary=$(command -v wine64)
elif [ -x /usr/lib/wine/wine64 ]; then
    wine_binary=/usr/lib/wine/wine64
else
    wine_binary=wine
fi
wineserver_binary=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s\n' "${path//\//\\}"
}

# The folders of the runtime DLLs the programs need before they are packaged: Qt's own and
# MinGW's C++ runtime and threads.
mingw_runtime_folders() {
    local gcc_folder
    gcc_folder=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    printf '%s\n' "$gcc_folder" /usr/x86_64-w64-mingw32/lib
}

use_wine_prefix() {
    local folder=$1 path_list=() dll_folder
    mkdir -p "$folder"
    export WINEPREFIX
    WINEPREFIX=$(realpath "$folder")
    export WINEARCH=win64
    # Quiet, and no offer to install .NET or a browser engine the programs never use.
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    for dll_folder in "$qt_prefix/bin" $(mingw_runtime_folders); do
        path_list+=("$(windows_path "$dll_folder")")
    done
    WINEPATH=$(IFS=';' && echo "${path_list[*]}")
    export WINEPATH
    if [ ! -f "$WINEPREFIX/.made" ]; then
        echo "making the Wine prefix $WINEPREFIX (once)"
        "$wineserver_binary" -k 2>/dev/null || true
        wineboot -i >/dev/null 2>&1 || return 1
        "$wineserver_binary" -w
        touch "$WINEPREFIX/.made"
    fi
    _wine_fonts_in_prefix
}

# Windows' dialog face, Tahoma, the one Qt draws boxes and fields in, is one of Wine's own fonts
# (Debian's fonts-wine); without it they come out in whatever serif face there is. Debian 12's
# Wine looks for its fonts beside its data folder (/usr/share/fonts), not where the package puts
# them (/usr/share/wine/fonts): the prefix gets them where Windows keeps its fonts,
# C:\windows\Fonts. All but Wine's MS Sans Serif: drawn a fifth taller than Windows' own (16
# pixels a line at 8 points, where Windows' is 13), it overflows the texts laid out for Windows',
# and the programs' fall-back (Liberation Sans) keeps their lines as on Windows.
_wine_fonts_in_prefix() {
    local font name fonts=$WINEPREFIX/drive_c/windows/Fonts
    [ -d "$fonts" ] || return 0
    for font in /usr/share/wine/fonts/*; do
        [ -e "$font" ] || continue
        name=${font##*/}
        case $name in
        ms_sans_serif.ttf | sserif*.fon | ssee*.fon | ssef*.fon) continue ;;
        esac
        [ -e "$fonts/$name" ] || ln -s "$font" "$fonts/$name"
    done
}

# The prefix's own services (services.exe, winedevice.exe, ...) are started here too, with no
# descriptor of the script's: started by the first program instead, they would keep its output
# pipe open after it ended, and CTest would wait for that pipe's end until its timeout. The
# server, told to stay, is ended with the script, its services and programs with it, and waited
# for: the script leaves no process behind.
keep_wine_server() {
    "$wineserver_binary" -p </dev/null >/dev/null 2>&1 || true
    on_exit '"$wineserver_binary" -k 2>/dev/null; "$wineserver_binary" -w 2>/dev/null'
    "$wine_binary" wineboot </dev/null >/dev/null 2>&1 || true
}

wine_run() {
    "$wine_binary" "$@"
}
