#!/usr/bin/env bash
# The three programs as a screen reader finds them, over the desktop's accessibility bus (AT-SPI):
# every window a window named by its caption; the calculator's buttons named by their captions
# and described with what they do and their key; the readout named "Resultado", its value read
# and told after every button pressed and every key typed; Horiva's clock named "Hora" and its
# background a button "Fijar alarma" whose press opens the alarm prompt; every field of the font
# chooser named; the wizard's texts before its buttons.
# Usage: 50-accessibility.sh BUILD_FOLDER (DISPLAY already set). It runs in a session bus of its
# own, with the accessibility bus started in it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1

if [ "${2:-}" != in-session ]; then
    exec dbus-run-session -- bash "$0" "$build" in-session
fi

fail() {
    echo "accessibility: $*" >&2
    exit 1
}

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "no at-spi-bus-launcher (package at-spi2-core)"

pids=()
fixture=
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [ -z "$fixture" ] || rm -rf "$fixture"
}
trap cleanup EXIT

"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# The accessibility bus is up once its launcher answers on the session bus.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || fail "the accessibility bus did not start"

# Debian's Python, which has pyatspi.
probe() {
    /usr/bin/python3 scripts/lib/atspi_probe.py "$@"
}

# Starts program $1 with the bridge to the accessibility bus on; prints its process id.
start() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=es_ES.UTF-8 LC_ALL= "$build/bin/$1" >/dev/null 2>&1 &
    echo $!
}

# Waits up to 10 seconds for process $1 to end.
wait_end() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

status=0

calculator=$(start Calculator)
pids+=("$calculator")
probe calculator || status=1
kill "$calculator" 2>/dev/null || true

horiva=$(start Horiva)
pids+=("$horiva")
probe horiva || status=1
probe font-chooser || status=1
kill "$horiva" 2>/dev/null || true

# The wizard with a stand-in text viewer on PATH and the licence file where it is looked for, so
# that the licence question comes at once.
fixture=$(mktemp -d)
mkdir -p "$fixture/prefix/dosdevices/c:/install" "$fixture/bin"
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\n' >"$fixture/prefix/dosdevices/c:/install/EULA.TXT"
printf '#!/bin/sh\n' >"$fixture/bin/notepad.exe"
chmod +x "$fixture/bin/notepad.exe"
setup=$(WINEPREFIX="$fixture/prefix" PATH="$fixture/bin:$PATH" start Instalación)
pids+=("$setup")
if probe setup; then
    wait_end "$setup" || { echo "accessibility: the wizard did not end on Salir" >&2; status=1; }
else
    status=1
fi

[ $status -eq 0 ] && echo "accessibility: all checks passed"
exit $status
