# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Debian's own qt6-base source, of the version of Debian's Qt for Linux: what Qt for Windows is
# built from, and what its notices are made from. Sourced from the project folder, after
# scripts/windows/lib/qt-cache.sh and scripts/lib/run/packages.sh.
#   qt_source_version          the source package's version (6.4.2+dfsg-...)
#   unpack_qt_source FOLDER    fetches the source through apt (adding deb-src entries for the
#                              configured mirrors when apt has none), checks it against its .dsc
#                              and unpacks it, Debian's patches applied, into FOLDER
#   keep_qt_notices SOURCE     keeps, from the source unpacked in SOURCE, what the notices need
#                              (each qt_attribution.json and the licence files they name,
#                              LICENSES/, debian/copyright) in a folder in the cache
#   qt_source_folder           prints that folder, made once per machine: by scripts/windows/qt.sh
#                              from the source it builds, or else from the source fetched anew

qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

unpack_qt_source() {
    local folder=$1 version codename entries sudo_cmd=() source_list download
    version=$(qt_source_version)
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    source_list=/etc/apt/sources.list.d/tarvel-vorda-src.sources
    if ! apt-get source --print-uris -qq "qt6-base=$version" >/dev/null 2>&1; then
        codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
        echo "adding source entries for Debian $codename to apt ($source_list)" >&2
        entries=$(python3 scripts/windows/lib/debian-sources.py "$codename") || return 1
        printf '%s\n' "$entries" | "${sudo_cmd[@]}" tee "$source_list" >/dev/null
        "${sudo_cmd[@]}" apt-get update -qq || return 1
    fi
    download=$folder.download
    rm -rf "$download" "$folder"
    mkdir -p "$download"
    # apt checks every file against the signed archive index; dpkg-source then checks the
    # tarballs against the .dsc's checksums as it unpacks.
    (cd "$download" && apt-get source --download-only -qq "qt6-base=$version") || return 1
    dpkg-source --require-strong-checksums -x "$download"/qt6-base_*.dsc "$folder" \
        >"$download/unpack.log" 2>&1 || { cat "$download/unpack.log" >&2; return 1; }
    rm -rf "$download"
}

_qt_notices_folder() {
    echo "$qt_cache_root/qt6-base-$(qt_source_version)-notices"
}

keep_qt_notices() {
    local folder
    folder=$(_qt_notices_folder)
    rm -rf "$folder"
    python3 scripts/windows/lib/notices.py keep "$1" "$folder" >&2 || return 1
    touch "$folder/.complete"
}

qt_source_folder() {
    local folder work
    folder=$(_qt_notices_folder)
    if [ ! -f "$folder/.complete" ]; then
        install_packages dpkg-dev >&2
        # dpkg-source leaves a copy of the upstream tarball beside what it unpacks: in a folder
        # of its own, removed with it.
        work=$qt_cache_root/qt6-base-$(qt_source_version)-unpacked
        echo "fetching Debian's qt6-base $(qt_source_version) source for the notices (once)" >&2
        rm -rf "$work"
        unpack_qt_source "$work/qtbase" >&2 ||
            { echo "could not get Debian's qt6-base source" >&2; return 1; }
        keep_qt_notices "$work/qtbase" || return 1
        rm -rf "$work"
    fi
    echo "$folder"
}
