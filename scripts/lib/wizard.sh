# shellcheck shell=bash
# The setup wizard under Xvfb: its window title, a stand-in Wine prefix and where its buttons are.
# Source it after scripts/lib/xvfb.sh.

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

# Clicks Command$2 (1, 2 or 3) of the wizard page $1. The buttons stand at twips 1080, 2160 and
# 3720 across by 2760 down, 73 x 25 pixels; the click goes to their centre.
click_wizard_button() {
    local x
    case $2 in 1) x=72 ;; 2) x=144 ;; 3) x=248 ;; esac
    xdotool mousemove --window "$1" $((x + 36)) $((184 + 12)) click 1
}
