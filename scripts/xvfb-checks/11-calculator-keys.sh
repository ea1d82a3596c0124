#!/usr/bin/env bash
# The calculator from the keyboard on a real X server, keys typed with xdotool: a sum and a
# percent, Escape, Backspace and Delete, the numeric keypad and, on a Spanish layout, the dead
# circumflex for x^y; Ctrl+C and Ctrl+Insert copy the readout to the clipboard and the primary
# selection, Ctrl+V and Shift+Insert paste a number back, and a text that is no number changes
# nothing. The readout is read through the clipboard, and its pixels after typed keys are those
# after the same keys clicked. Usage: 11-calculator-keys.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
source scripts/lib/xvfb.sh

# What the program writes to stderr (the sound library's complaints about a machine without
# sound, for the beep of a refused paste) shows only when a check fails.
log=$(mktemp)
fail() {
    echo "calculator keys: $*" >&2
    cat "$log" >&2
    exit 1
}

clipboard() {
    xclip -selection "$1" -o 2>/dev/null || true
}

# Waits up to 10 seconds until the clipboard holds $1.
wait_for_clipboard() {
    for _ in $(seq 100); do
        [ "$(clipboard clipboard)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Copies the readout with the keys $2 (ctrl+c by default) and checks the copy is $1. Each check
# expects another text than the one before, so an old copy never passes for a new one.
expect_readout() {
    xdotool key "${2:-ctrl+c}"
    wait_for_clipboard "$1" || fail "the readout copied as '$(clipboard clipboard)', not '$1'"
}

# Puts $1 on the clipboard as another program would, and waits until it is there.
offer_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    offering+=("$!")
    wait_for_clipboard "$1" || fail "xclip did not take the clipboard"
}

# A crop of the readout (client pixels 8,7 248x25), as text for comparison.
readout_pixels() {
    import -window "$window" -crop 248x25+8+7 +repage -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'
}

# Clicks the button at table column/row ($1, $2, counted from 0), at its centre.
click_key() {
    local columns=(24 64 104 152 192 240) rows=(56 96 136 176)
    xdotool mousemove --window "$window" "${columns[$1]}" "${rows[$2]}" click 1
}

layout=$(setxkbmap -query | awk '/^layout:/ { print $2 }')
offering=()
cleanup() {
    kill "${offering[@]}" "${calculator:-}" 2>/dev/null || true
    setxkbmap "${layout:-us}" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

LANG=es_ES.UTF-8 LC_ALL= LC_NUMERIC= "$build/bin/Calculator" 2>"$log" &
calculator=$!
window=$(wait_for_window Calculadora 10) || fail "no window titled Calculadora"
# There is no window manager on the bare server to give the new window the keyboard.
xdotool windowfocus --sync "$window"
ready=
for _ in $(seq 50); do
    xdotool key Escape ctrl+c
    if [ "$(clipboard clipboard)" = 0 ]; then
        ready=yes
        break
    fi
    sleep 0.2
done
[ -n "$ready" ] || fail "keys do not reach the window"

echo "-- typed keys"
xdotool type --delay 20 '8+2='
expect_readout 10
# The readout as drawn once the drawing has settled.
typed=$(readout_pixels)
for _ in $(seq 20); do
    sleep 0.1
    again=$(readout_pixels)
    [ "$again" = "$typed" ] && break
    typed=$again
done
xdotool key Escape
expect_readout 0
click_key 1 0 # 8
click_key 3 1 # +
click_key 1 2 # 2
click_key 3 3 # =
same=
for _ in $(seq 50); do
    [ "$(readout_pixels)" = "$typed" ] && same=yes && break
    sleep 0.1
done
[ -n "$same" ] || fail "the readout after 8+2= typed differs from the one after 8+2= clicked"
xdotool key Escape
expect_readout 0
xdotool type --delay 20 '5*3%='
expect_readout 0,15

echo "-- Backspace and Delete"
xdotool key Escape
xdotool type --delay 20 '1,25'
xdotool key BackSpace
expect_readout 1,2
xdotool key BackSpace BackSpace
xdotool type 3
expect_readout 13
xdotool type --delay 20 '+4'
xdotool key Delete
xdotool type --delay 20 '5='
expect_readout 18

echo "-- clipboard"
xdotool key p
expect_readout 3,14159265358979
[ "$(clipboard primary)" = 3,14159265358979 ] || fail "the primary selection is '$(clipboard primary)'"
# Pasted back after a clear, the copy is the operand of the next operator.
xdotool key Escape ctrl+v
xdotool type --delay 20 '*2='
expect_readout 6,28318530717958
offer_clipboard ' -1.234,5 '
xdotool key shift+Insert
expect_readout -1234,5 ctrl+Insert
xdotool key Escape
xdotool type 7
expect_readout 7
offer_clipboard '12+3'
xdotool key ctrl+v
expect_readout 7

echo "-- keypad and a Spanish keyboard"
setxkbmap es
xdotool key Escape
expect_readout 0
# ^ is a dead key on a Spanish keyboard.
xdotool type 2
xdotool key dead_circumflex
xdotool type 10
xdotool key KP_Add
xdotool type 1
xdotool key KP_Enter
expect_readout 1025

kill -0 "$calculator" 2>/dev/null || fail "the calculator ended"
echo "calculator keys: all checks passed"
