#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The programs in a Wayland session: a headless Weston beside the Xvfb server. With both
# displays set, as a GNOME or KDE Wayland session gives them, each program's window appears on X
# (XWayland), and a program the wizard starts still sees the session's own environment. With
# only the Wayland display, each program still starts: a window on Wayland, the process alive.
# Usage: 40-wayland.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check wayland "$@"
source scripts/lib/programs/wizard.sh

declare -A titles=(
    [Calculator]="Calculadora"
    [Horiva]="Horiva"
    [Instalación]="Instalación de Tarvel Vorda 1.0 Beta"
)
programs=(Calculator Horiva Instalación)
# The Wayland app id: the menu entry's name, so that docks group the window with its launcher.
declare -A app_ids=(
    [Calculator]=org.tarvelvorda.Calculator
    [Horiva]=org.tarvelvorda.Horiva
    [Instalación]=org.tarvelvorda.Instalacion
)

weston_pid=
program_pid=
stop_weston_and_program() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
}
on_exit stop_weston_and_program

# Weston needs a runtime folder of its own; its socket is the Wayland display.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wl-vorda-$$
weston_listens() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
weston_settled() { weston_listens || process_ended "$weston_pid"; }
weston=no
if command -v weston >/dev/null; then
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
    weston_pid=$!
    wait_until 10 weston_settled && weston_listens && weston=yes
fi
if [ "$weston" = no ]; then
    echo "wayland: Weston's headless back-end did not start; the programs are checked with a" \
        "Wayland display named but no compositor behind it" >&2
    tail -n 5 "$work/weston.log" 2>/dev/null >&2 || true
fi

# Starts program $1 in the background with the environment in the remaining arguments (env's
# options, then assignments); its error output, WAYLAND_DEBUG's log among it, goes to a file of
# its own.
start_in_session() {
    local program=$1
    shift
    env "$@" "$build/bin/$program" 2>"$work/$program.err" &
    program_pid=$!
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

# The first visible X window of process $1; fails when it has none.
x_window_of() {
    local id
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && echo "$id"
}
has_x_window_or_ended() { x_window_of "$1" >/dev/null || process_ended "$1"; }
# The first visible X window of process $1, waiting up to $2 seconds for it while the process runs.
wait_for_x_window_of() {
    wait_until "$2" has_x_window_or_ended "$1" || true
    x_window_of "$1"
}

# Whether program $1, run with WAYLAND_DEBUG, has logged a window titled $2 with content (see
# below).
shown_on_wayland() {
    grep -q "xdg_toplevel@[0-9]*\.set_title(\"$2\")" "$work/$1.err" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/$1.err"
}
shown_on_wayland_or_ended() { shown_on_wayland "$@" || process_ended "$program_pid"; }

echo "-- both displays set: the windows open on X"
session=(DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland)
for desktop in GNOME KDE; do
    for program in "${programs[@]}"; do
        start_in_session "$program" -u QT_QPA_PLATFORM "${session[@]}" \
            XDG_CURRENT_DESKTOP="$desktop"
        window=$(wait_for_x_window_of "$program_pid" 20) \
            || fail "$program ($desktop): no window on X; stderr: $(head -c 500 "$work/$program.err")"
        name=$(xdotool getwindowname "$window")
        [ "$name" = "${titles[$program]}" ] || fail "$program ($desktop): X window titled '$name'"
        stop_program
        echo "$program ($desktop): on X"
    done
done

# The user's choice of platform wins over the X display.
if [ "$weston" = yes ]; then
    start_in_session Calculator "${session[@]}" XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client
    wait_until 15 grep -q 'xdg_toplevel@[0-9]*\.set_title' "$work/Calculator.err" \
        || fail "QT_QPA_PLATFORM=wayland did not put the calculator on Wayland"
    [ -z "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null)" ] \
        || fail "QT_QPA_PLATFORM=wayland, yet the calculator opened on X"
    stop_program
    echo "Calculator: QT_QPA_PLATFORM=wayland is obeyed"
fi

# The wizard's viewer starts with the session's environment, not the one Qt started with.
fixture=$work/wizard
mkdir -p "$fixture/bin" "$fixture/prefix/dosdevices/c:/install"
echo 'Licencia' >"$fixture/prefix/dosdevices/c:/install/EULA.TXT"
cat >"$fixture/bin/notepad.exe" <<SCRIPT
#!/bin/sh
env >"$fixture/viewer.env.part" && mv "$fixture/viewer.env.part" "$fixture/viewer.env"
SCRIPT
chmod +x "$fixture/bin/notepad.exe"
start_in_session Instalación -u QT_QPA_PLATFORM "${session[@]}" XDG_CURRENT_DESKTOP=GNOME \
    DESKTOP_SESSION=gnome WINEPREFIX="$fixture/prefix" PATH="$fixture/bin:$PATH"
page=$(wait_for_x_window_of "$program_pid" 20) || fail "Instalación: no window on X"
click_wizard_button "$page" 2 # Siguiente
wait_until 10 test -f "$fixture/viewer.env" || fail "Instalación: the viewer was not started"
for expected in XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome XDG_SESSION_TYPE=wayland \
    "WAYLAND_DISPLAY=$socket" "DISPLAY=$DISPLAY"; do
    grep -qx "$expected" "$fixture/viewer.env" || fail "the viewer's environment lacks $expected"
done
if grep -q '^QT_QPA_PLATFORM=' "$fixture/viewer.env"; then
    fail "the viewer inherited $(grep '^QT_QPA_PLATFORM=' "$fixture/viewer.env")"
fi
stop_program
echo "Instalación: the viewer sees the session's environment"

echo "-- only the Wayland display: the programs run on Wayland"
if [ "$weston" = no ]; then
    echo "wayland: SKIPPED the Wayland-only half: Weston's headless back-end could not start here"
    echo "wayland: programs open on X in a Wayland session (Wayland-only half skipped)"
    exit 0
fi
for program in "${programs[@]}"; do
    # WAYLAND_DEBUG logs the client's requests: the window's title, and a buffer attached and
    # committed to a surface, is a window with content on the compositor.
    start_in_session "$program" -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" \
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DEBUG=client
    wait_until 20 shown_on_wayland_or_ended "$program" "${titles[$program]}" || true
    shown_on_wayland "$program" "${titles[$program]}" \
        || fail "$program: no window on Wayland; stderr: $(grep -v '^\[' "$work/$program.err" | head -c 500)"
    grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"${app_ids[$program]}\")" "$work/$program.err" \
        || fail "$program: its Wayland app id is not ${app_ids[$program]}"
    sleep 1
    kill -0 "$program_pid" 2>/dev/null || fail "$program ended on Wayland"
    stop_program
    echo "$program: on Wayland, still running"
done
echo "wayland: all checks passed"
