#!/usr/bin/env bash
# Starts each real program under a window manager (openbox, on an Xvfb of its own) and saves it
# in its frame, as users see it: calculator-framed.png, alarm-framed.png (the clock under a fake
# clock that stands still, so that the picture changes only when the window does) and
# setup-framed.png (the wizard's welcome page).
# Usage: scripts/screenshots/framed.sh [build folder, default build] [output folder, default
# docs/screenshots]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=${2:-docs/screenshots}
source scripts/lib/xvfb.sh
source scripts/lib/openbox.sh

work=$(mktemp -d)
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "${OPENBOX_PID:-}" ] || kill "$OPENBOX_PID" 2>/dev/null || true
    [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb
trap cleanup EXIT # start_xvfb sets its own
start_openbox /dev/null

# The tools read titles in UTF-8; the programs run on a Spanish desktop.
export LANG=C.UTF-8 LC_ALL=
spanish=(env LANG=es_ES.UTF-8)
xwindow() { /usr/bin/python3 scripts/lib/xwindow.py "$@"; }

# Waits for the window titled $1 to be framed and shown, and prints it.
wait_framed() {
    local id
    for _ in $(seq 200); do
        id=$(xwindow find "$1" | head -n 1)
        if [ -n "$id" ] && xwindow props "$id" \
            | grep -x 'frame_extents=[0-9]* [0-9]* [0-9]* [0-9]*' >/dev/null; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no framed window titled '$1'" >&2
    return 1
}
# The screen's pixels of window $1's frame, as PPM on stdout.
frame_pixels() {
    # shellcheck disable=SC2034 # the client's place and size come along
    local FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT CLIENT_X CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT
    eval "$(xwindow geometry "$1")"
    import -window root -crop "${FRAME_WIDTH}x$FRAME_HEIGHT+$FRAME_X+$FRAME_Y" +repage ppm:-
}
# Saves window $1 in its frame to $2, active as when in use, once what is drawn has settled (the
# same twice running).
capture_framed() {
    local before after
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    before=$(frame_pixels "$1" | md5sum)
    for _ in $(seq 50); do
        sleep 0.3
        after=$(frame_pixels "$1" | md5sum)
        [ "$after" != "$before" ] || break
        before=$after
    done
    # Without the date chunks the file stays the same while the picture does.
    frame_pixels "$1" | convert ppm:- -define png:exclude-chunks=date,time "$2"
}
# Ends the program shown last.
end_program() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
}

mkdir -p "$out"

"${spanish[@]}" "$build/bin/Calculator" 2>/dev/null &
program=$!
window=$(wait_framed Calculadora)
# A short chain, 8 + 2 * 3 =, clicked at the buttons' centres (client pixels), so that the
# readout shows a result rather than the opening "0,".
for at in "64 56" "152 96" "64 136" "152 136" "104 136" "152 176"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $at click 1
    sleep 0.1
done
xdotool mousemove 0 0
capture_framed "$window" "$out/calculator-framed.png"
end_program

faketime_library=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n 1)
LD_PRELOAD="$faketime_library" FAKETIME="2026-12-13 10:08:30" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    TZ=UTC "${spanish[@]}" "$build/bin/Horiva" 2>/dev/null &
program=$!
window=$(wait_framed Horiva)
# The first tick, half a second after the start, fills the time.
sleep 0.6
capture_framed "$window" "$out/alarm-framed.png"
end_program

fixture="$work/setup"
mkdir -p "$fixture/prefix/dosdevices/c:/install"
printf 'Licencia de uso de Tarvel Vorda 1.0 Beta\n' \
    >"$fixture/prefix/dosdevices/c:/install/EULA.TXT"
WINEPREFIX="$fixture/prefix" "${spanish[@]}" "$build/bin/Instalación" 2>/dev/null &
program=$!
window=$(wait_framed "Instalación de Tarvel Vorda 1.0 Beta")
capture_framed "$window" "$out/setup-framed.png"
end_program

echo "$out/calculator-framed.png $out/alarm-framed.png $out/setup-framed.png"
