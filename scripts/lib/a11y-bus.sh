# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The desktop's accessibility bus (AT-SPI), in a session bus of the check's own. Source it after
# scripts/lib/xvfb.sh (which brings fail, on_exit and wait_until), before the check starts
# anything: the first time through, the check runs again from the start inside dbus-run-session,
# with the same arguments. Then the bus is up, and it ends with the script.

if [ -z "${VORDA_CHECK_IN_SESSION:-}" ]; then
    export VORDA_CHECK_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi

_a11y_launcher=
for _candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$_candidate" ] && _a11y_launcher=$_candidate && break
done
[ -n "$_a11y_launcher" ] || fail "no at-spi-bus-launcher (package at-spi2-core)"

"$_a11y_launcher" --launch-immediately >/dev/null 2>&1 &
on_exit "kill $! 2>/dev/null"
# The accessibility bus is up once its launcher answers on the session bus.
_a11y_bus_answers() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
wait_until 10 _a11y_bus_answers || fail "the accessibility bus did not start"
