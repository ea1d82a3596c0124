# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The setup wizard under Xvfb: its window title, a stand-in Wine prefix and clicks on its buttons.
# Source it after scripts/lib/xvfb.sh.

source "$(dirname "${BASH_SOURCE[0]}")/places.sh"

wizard_title="Instalación de Tarvel Vorda 1.0 Beta"

# Makes a Wine prefix in folder $1 holding the licence c:\install\EULA.TXT and a stand-in copier
# c:\install\install.com, and a stand-in notepad.exe in $1/bin; the copier and the viewer log
# how they were started to $1/copier.log and $1/viewer.log. Sets wizard_env to the environment
# that starts the wizard against it: env "${wizard_env[@]}" BUILD/bin/Instalación.
make_wine_fixture() {
    local fixture=$1
    local drive="$fixture/prefix/dosdevices/c:"
    mkdir -p "$drive/install" "$fixture/bin"
    printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\n' >"$drive/install/EULA.TXT"
    printf '#!/bin/sh\necho "copier $*" >>"%s/copier.log"\n' "$fixture" >"$drive/install/install.com"
    printf '#!/bin/sh\necho "$*" >>"%s/viewer.log"\n' "$fixture" >"$fixture/bin/notepad.exe"
    chmod +x "$drive/install/install.com" "$fixture/bin/notepad.exe"
    : >"$fixture/copier.log"
    : >"$fixture/viewer.log"
    wizard_env=(WINEPREFIX="$fixture/prefix" PATH="$fixture/bin:$PATH" LANG=C.UTF-8)
}

# Whether file $1 has at least $2 lines.
has_lines() {
    [ "$(wc -l <"$1")" -ge "$2" ]
}

# Waits up to 10 seconds until file $1 (a stand-in's log) has at least $2 lines.
wait_for_lines() {
    wait_until 10 has_lines "$1" "$2" && return 0
    echo "$(basename "$1") has $(wc -l <"$1") lines, expected $2" >&2
    return 1
}

# Clicks Command$2 (1, 2 or 3) of the wizard page $1, at its centre.
click_wizard_button() {
    click_place "$1" "wizard.Command$2"
}
