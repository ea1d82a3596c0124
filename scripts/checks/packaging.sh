#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Checks what `cmake --install` and `cpack -G DEB` give: valid desktop entries and AppStream
# file, the expected files in a staged install and in the package, the package's machine-readable
# copyright file and no licence fault that lintian knows of, and each program started from its
# installed desktop entry on an Xvfb server.
# Usage: scripts/checks/packaging.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
source scripts/lib/desktop/xvfb.sh
source scripts/lib/desktop/x-windows.sh
source scripts/lib/run/packages.sh
install_packages lintian

for entry in packaging/*.desktop; do
    desktop-file-validate "$entry"
done
appstreamcli validate --no-net --pedantic packaging/org.tarvelvorda.Vorda.metainfo.xml

expected="usr/bin/Calculator
usr/bin/Horiva
usr/bin/Instalación
usr/share/applications/org.tarvelvorda.Calculator.desktop
usr/share/applications/org.tarvelvorda.Horiva.desktop
usr/share/applications/org.tarvelvorda.Instalacion.desktop
usr/share/doc/tarvel-vorda/copyright
usr/share/icons/hicolor/32x32/apps/org.tarvelvorda.Calculator.png
usr/share/icons/hicolor/32x32/apps/org.tarvelvorda.Horiva.png
usr/share/icons/hicolor/32x32/apps/org.tarvelvorda.Instalacion.png
usr/share/icons/hicolor/scalable/apps/org.tarvelvorda.Calculator.svg
usr/share/icons/hicolor/scalable/apps/org.tarvelvorda.Horiva.svg
usr/share/icons/hicolor/scalable/apps/org.tarvelvorda.Instalacion.svg
usr/share/metainfo/org.tarvelvorda.Vorda.metainfo.xml"

stage=$(mktemp -d)
on_exit 'rm -rf "$stage"'
DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$stage/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$(LC_ALL=C sort <<<"$expected")" ]; then
    echo "The install gives other files than expected:" >&2
    diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") >&2 || true
    exit 1
fi

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
package=$(ls "$stage"/package/*.deb)
packaged=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$packaged" != "$(LC_ALL=C sort <<<"$expected")" ]; then
    echo "The package holds other files than expected:" >&2
    diff <(LC_ALL=C sort <<<"$expected") <(echo "$packaged") >&2 || true
    exit 1
fi
# Debian's copyright format 1.0, the family's licence in it, and lintian's licence tags: none.
copyright=$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/tarvel-vorda/copyright)
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    <<<"$copyright" || { echo "the copyright file is not in Debian's format 1.0" >&2; exit 1; }
grep -qx 'License: GPL-3+' <<<"$copyright" ||
    { echo "the copyright file does not give the GPL, version 3 or later" >&2; exit 1; }
# Its other findings (the program named "Instalación", no changelog) are not about the licence:
# they do not fail the run, which then fails only when lintian itself does.
# lintian leaves its cache of ELF files (mldbm-elf-*) in TMPDIR: a folder of its own, removed.
lintian_tmp=$(mktemp -d)
on_exit 'rm -rf "$lintian_tmp"'
findings=$(TMPDIR=$lintian_tmp lintian --fail-on none --tag-display-limit 0 "$package" \
    2>"$stage/lintian.err") ||
    { cat "$stage/lintian.err" >&2; echo "lintian failed" >&2; exit 1; }
licence_tags=$(grep -Ei 'copyright|licen[cs]e|dep-?5' <<<"$findings" || true)
[ -z "$licence_tags" ] || { echo "lintian on the licence: $licence_tags" >&2; exit 1; }
echo "packaging: the copyright file is machine-readable, and lintian finds nothing on the licence"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins libcanberra0 fonts-liberation2 fonts-urw-base35 \
    qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done

# Each entry's Exec, run from the staged install, opens its window; its Icon is installed; its
# StartupWMClass is the window's class (both halves of WM_CLASS), so that docks and task
# switchers group the window with its launcher.
start_xvfb
declare -A titles=(
    [org.tarvelvorda.Calculator]="Calculadora"
    [org.tarvelvorda.Horiva]="Horiva"
    [org.tarvelvorda.Instalacion]="Instalación de Tarvel Vorda 1.0 Beta"
)
for id in "${!titles[@]}"; do
    entry="$stage/root/usr/share/applications/$id.desktop"
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$stage/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        { echo "$id: no icon named $icon" >&2; exit 1; }
    PATH="$stage/root/usr/bin:$PATH" $exec_line &
    pid=$!
    window=$(wait_for_window "${titles[$id]}" 15) || { kill "$pid" 2>/dev/null; exit 1; }
    wm_class=$(xprop -id "$window" WM_CLASS)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    wm_class_wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    if [ "$wm_class" != "WM_CLASS(STRING) = \"$wm_class_wanted\", \"$wm_class_wanted\"" ]; then
        echo "$id: StartupWMClass=$wm_class_wanted, but the window has $wm_class" >&2
        exit 1
    fi
    echo "$id: starts from its desktop entry, window class $wm_class_wanted"
done
echo "packaging: all checks passed"
