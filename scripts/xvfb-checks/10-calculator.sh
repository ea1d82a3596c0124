#!/usr/bin/env bash
# The calculator on a real X server: the widget tests again with real event delivery, then the
# real program: its title, client size, place, fixed size, icon, clicks reaching it, and that
# closing the window ends it. Usage: 10-calculator.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
source scripts/lib/xvfb.sh

fail() {
    echo "calculator: $*" >&2
    exit 1
}

# Asks window $1 to close as a window manager's close button does (WM_DELETE_WINDOW); there is
# no window manager on the bare server to do it.
close_window() {
    python3 - "$1" <<'EOF'
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


display = x11.XOpenDisplay(None)
window = int(sys.argv[1])
event = Event()
event.client.type = 33  # ClientMessage
event.client.display = display
event.client.window = window
event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.client.format = 32
event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.client.data[1] = 0  # CurrentTime
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF
}

# A crop of the readout (client pixels 8,7 248x25) from window $1, as text for comparison.
readout_pixels() {
    import -window "$1" -crop 248x25+8+7 +repage -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'
}

# Clicks the button at table column/row ($2, $3, counted from 0) of window $1, at its centre.
click_key() {
    local columns=(24 64 104 152 192 240) rows=(56 96 136 176)
    xdotool mousemove --window "$1" "${columns[$2]}" "${rows[$3]}" click 1
    sleep 0.1
}

echo "-- widget tests on xcb"
"$build/tests/tst_calculatorwindow" -platform xcb

echo "-- the real program"
"$build/bin/Calculator" &
calculator=$!
trap 'kill "$calculator" 2>/dev/null || true' EXIT
window=$(wait_for_window Calculadora 10) || fail "no window titled Calculadora"
sleep 0.3

info=$(xwininfo -id "$window")
grep -q 'Width: 264$' <<<"$info" || fail "client width is not 264: $info"
grep -q 'Height: 198$' <<<"$info" || fail "client height is not 198: $info"
# With no window manager to add a frame, the client sits exactly where the window was placed.
grep -q 'Absolute upper-left X:  172$' <<<"$info" || fail "not placed at x 172: $info"
grep -q 'Absolute upper-left Y:  99$' <<<"$info" || fail "not placed at y 99: $info"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 264 by 198' <<<"$hints" || fail "may shrink: $hints"
grep -q 'maximum size: 264 by 198' <<<"$hints" || fail "may grow: $hints"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon"

# 24 buttons plus the readout: nothing else is drawn, and the clicks reach the engine. What the
# readout says is checked by the widget tests above on this same server; here its pixels must
# change with 8 + 2 * 3 = and come back exactly to the opening readout with C.
opening=$(readout_pixels "$window")
click_key "$window" 1 0 # 8
click_key "$window" 3 1 # +
click_key "$window" 1 2 # 2
click_key "$window" 3 2 # *
click_key "$window" 2 2 # 3
click_key "$window" 3 3 # =
sleep 0.2
[ "$(readout_pixels "$window")" != "$opening" ] || fail "clicks did not change the readout"
click_key "$window" 3 0 # C
sleep 0.2
[ "$(readout_pixels "$window")" = "$opening" ] || fail "C did not bring back the opening readout"

close_window "$window"
for _ in $(seq 50); do
    kill -0 "$calculator" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$calculator" 2>/dev/null; then
    fail "still running after its window was closed"
fi
wait "$calculator" || fail "ended with status $?"
trap - EXIT
echo "calculator: all checks passed"
