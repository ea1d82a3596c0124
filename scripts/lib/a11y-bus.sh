# shellcheck shell=bash
# The desktop's accessibility bus (AT-SPI), started in the session bus a check runs in. Source it
# after scripts/lib/xvfb.sh (which brings fail, on_exit and wait_until); the bus is up and ends
# with the script. A check gets a session bus of its own by re-running itself in one:
#   [ "${2:-}" = in-session ] || exec dbus-run-session -- bash "$0" "$build" in-session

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
