#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Packages the Windows build into BUILD/package/: a portable zip
# (TarvelVorda-<version>-windows-x64.zip: the three programs, the Qt DLLs they need and no more,
# the windows platform plugin, the windowsvista style, Qt's Spanish texts, MinGW's runtime DLLs,
# the licence and the notices of what it ships) and an installer made with NSIS
# (TarvelVorda-<version>-setup.exe). Checks that every DLL they import is packaged or one of
# Windows' own, and that every packaged DLL has its notice.
# Usage: scripts/windows/package.sh [build folder, default build-windows]
#   VORDA_VERSION=<version> and VORDA_EXTRA_FILE=<file> make another version of the packages, with
#   one more file beside the programs (the installer check's "old version").
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
source scripts/windows/lib/qt-cache.sh
source scripts/windows/lib/wine.sh
source scripts/windows/lib/qt-source.sh
source scripts/lib/run/packages.sh

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package: no project version in $build/CMakeCache.txt" >&2; exit 1; }
out=$build/package
if [ -n "${VORDA_VERSION:-}" ]; then
    version=$VORDA_VERSION
    out=$build/package-$version
fi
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

# The licence, with Windows' line ends, and the notices of what is shipped with the programs,
# made from the sources of each part; every DLL must have its notice.
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
qt_notices=$(qt_source_folder)
python3 scripts/windows/lib/notices.py make "$stage" "$qt_prefix" "$qt_notices" "$version" \
    "$(qt_source_version)" "${qt_configure_options[@]}" \
    --search "${search[@]}" /usr/share/qt6/translations >"$stage/THIRD-PARTY-NOTICES.txt"
python3 scripts/windows/lib/notices.py check "$stage"
# The old version's file of the family's own, which the new version no longer has.
[ -z "${VORDA_EXTRA_FILE:-}" ] || cp "$VORDA_EXTRA_FILE" "$stage/"

zip=$out/TarvelVorda-$version-windows-x64.zip
(cd "$out" && cmake -E tar cf "$(basename "$zip")" --format=zip "Tarvel Vorda")
echo "package: $zip"

# The installer's list of what it puts in (packaging/windows/installer.nsi): folders parents first,
# files, folders again children first; paths inside the installed folder, and each file's source.
files=$out/files.nsh
(
    cd "$stage"
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort | while IFS= read -r folder; do
        printf '${VordaFolder} "%s"\n' "${folder//\//\\}"
    done
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while IFS= read -r file; do
        printf '${VordaFile} "%s" "%s"\n' "${file//\//\\}" "$(realpath "$file")"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while IFS= read -r folder; do
        printf '${VordaEmptyFolder} "%s"\n' "${folder//\//\\}"
    done
) >"$files"
IFS=. read -r major minor patch _ <<<"$version"
size_kb=$(du -sk "$stage" | cut -f1)
setup=$out/TarvelVorda-$version-setup.exe
makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DVERSION_4="$major.${minor:-0}.${patch:-0}.0" \
    -DICON="$PWD/setup/icons/setup.ico" -DLICENSE_FILE="$(realpath "$stage/LICENSE.txt")" \
    -DFILES="$(realpath "$files")" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$(realpath -m "$setup")" packaging/windows/installer.nsi
echo "package: $setup"
