# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Wine takes the Windows user locale from the Unix one, and glibc must know that: make_locales
# NAME... generates the glibc locales named (es_ES.UTF-8...) where they are missing. Needs root
# (or sudo) the first time.

make_locales() {
    local name missing=() sudo_cmd=()
    for name in "$@"; do
        locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    source "$(dirname "${BASH_SOURCE[0]}")/../../lib/run/packages.sh"
    install_packages locales
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    for name in "${missing[@]}"; do
        grep -qx "$name UTF-8" /etc/locale.gen ||
            echo "$name UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo_cmd[@]}" locale-gen >/dev/null
}
