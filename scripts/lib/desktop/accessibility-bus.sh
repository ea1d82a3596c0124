# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The desktop's accessibility bus (AT-SPI), on a session bus of the script's own, as a desktop
# session has them: start_accessibility_bus before the programs, which then show their widgets
# to screen readers (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, exported). Both buses, and the runtime
# folder the accessibility bus makes its socket in, end with the script. atspi runs the one
# accessibility reader of the scripts (see atspi.py).

source "$(dirname "${BASH_SOURCE[0]}")/../run/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/wait.sh"

_accessibility_lib=$(dirname "${BASH_SOURCE[0]}")

# Debian's Python, which has pyatspi.
atspi() { /usr/bin/python3 "$_accessibility_lib/atspi.py" "$@"; }

start_accessibility_bus() {
    local launcher='' candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || fail "no at-spi-bus-launcher (package at-spi2-core)"

    _accessibility_runtime=$(mktemp -d) || fail "no runtime folder for the accessibility bus"
    on_exit 'rm -rf "$_accessibility_runtime"'
    export XDG_RUNTIME_DIR=$_accessibility_runtime
    { read -r DBUS_SESSION_BUS_ADDRESS && read -r _session_bus_pid; } \
        < <(dbus-daemon --session --fork --print-address=1 --print-pid=1) \
        || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS
    on_exit 'kill "$_session_bus_pid" 2>/dev/null'

    "$launcher" --launch-immediately >/dev/null 2>&1 &
    _accessibility_launcher=$!
    on_exit 'kill "$_accessibility_launcher" 2>/dev/null'
    wait_until 10 _accessibility_bus_answers || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The accessibility bus is up once its launcher answers on the session bus.
_accessibility_bus_answers() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
