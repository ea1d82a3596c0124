#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Packages the Windows build into BUILD/package/: a portable zip
# (TarvelVorda-<version>-windows-x64.zip: the three programs, the Qt DLLs they need and no more,
# the windows platform plugin, the windowsvista style, Qt's Spanish texts and MinGW's runtime
# DLLs) and an installer made with NSIS (TarvelVorda-<version>-setup.exe). Then checks that every
# DLL they import is packaged or one of Windows' own.
# Usage: scripts/windows/package.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
source scripts/windows/lib/qt-cache.sh
source scripts/windows/lib/wine.sh

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package: no project version in $build/CMakeCache.txt" >&2; exit 1; }
out=$build/package
stage="$out/Tarvel Vorda"
rm -rf "$out"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

cp "$build/bin/Calculator.exe" "$build/bin/Horiva.exe" "$build/bin/Instalación.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Qt's own texts in Spanish (its text fields' menus), Debian's own catalogue.
cp /usr/share/qt6/translations/qtbase_es.qm "$stage/translations/"
mapfile -t search < <(printf '%s\n' "$qt_prefix/bin" && mingw_runtime_folders)
python3 scripts/windows/lib/pe-imports.py deploy "$stage" "${search[@]}"
find "$stage" -iname '*.exe' -exec x86_64-w64-mingw32-strip {} +
find "$stage" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
python3 scripts/windows/lib/pe-imports.py check "$stage"

zip=$out/TarvelVorda-$version-windows-x64.zip
(cd "$out" && cmake -E tar cf "$(basename "$zip")" --format=zip "Tarvel Vorda")
echo "package: $zip"

# The installer's lists of what it puts in and takes out, files first, then folders deepest first.
files=$out/install-files.nsh unfiles=$out/uninstall-files.nsh
: >"$files"
: >"$unfiles"
while IFS= read -r folder; do
    relative=${folder#"$stage"}
    printf 'SetOutPath "$INSTDIR%s"\n' "${relative//\//\\}" >>"$files"
    find "$folder" -maxdepth 1 -type f | sort | while IFS= read -r file; do
        printf 'File "%s"\n' "$(realpath "$file")" >>"$files"
        relative_file=${file#"$stage"}
        printf 'Delete "$INSTDIR%s"\n' "${relative_file//\//\\}" >>"$unfiles"
    done
done < <(find "$stage" -type d | sort)
find "$stage" -mindepth 1 -type d | sort -r | while IFS= read -r folder; do
    relative=${folder#"$stage"}
    printf 'RMDir "$INSTDIR%s"\n' "${relative//\//\\}" >>"$unfiles"
done
IFS=. read -r major minor patch _ <<<"$version"
size_kb=$(du -sk "$stage" | cut -f1)
setup=$out/TarvelVorda-$version-setup.exe
makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DVERSION_4="$major.${minor:-0}.${patch:-0}.0" \
    -DICON="$PWD/setup/icons/setup.ico" -DSTAGE="$(realpath "$stage")" \
    -DFILES="$(realpath "$files")" -DUNFILES="$(realpath "$unfiles")" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$(realpath -m "$setup")" packaging/windows/installer.nsi
echo "package: $setup"
