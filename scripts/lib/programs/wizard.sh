# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The setup wizard: its windows (its pages and boxes all bear its title), a stand-in Wine prefix,
# and clicks on its buttons.

source "$(dirname "${BASH_SOURCE[0]}")/places.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/x-windows.sh"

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

# The wizard's windows on screen, oldest first.
wizard_windows() {
    titled_windows "$wizard_title"
}

# Waits until exactly $1 of the wizard's windows are up and prints the newest; fails, saying
# that $2 did not come, when they never are.
wait_for_wizard_windows() {
    wait_for_window_count "$wizard_title" "$1" || fail "$2"
}

# Whether the wizard's window $1 is gone from the screen.
wizard_window_gone() {
    ! wizard_windows | grep -qx "$1"
}

# Waits up to 10 seconds until the wizard's window $1 is gone; fails with $2 if it stays.
wait_for_wizard_window_gone() {
    wait_until 10 wizard_window_gone "$1" || fail "$2"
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
