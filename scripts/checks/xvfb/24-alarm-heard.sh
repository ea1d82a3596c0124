#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# What a user hears of Horiva's alarm, and what the user can still do while it beeps, with a
# PulseAudio server of the check's own whose sink's monitor is recorded: an alarm is heard as
# three bursts of sound, about 400 ms apart, before its box; "Salir" (Alt+S) and the window's
# close request, each sent while the beeps sound, end the program with no box.
# Usage: 24-alarm-heard.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "alarm heard" "$@"
source scripts/lib/programs/alarm.sh
source scripts/lib/desktop/pulseaudio.sh

start_pulseaudio

# Starts Horiva; sets horiva (its process) and window.
start_horiva() {
    start_program Horiva
    horiva=$started
    window=$(wait_for_window Horiva 10) || fail "no window titled Horiva"
}

# Sets an alarm at 0:00 through the background and the prompt: a time already past today, so the
# alarm comes at the next tick.
set_alarm_now() {
    set_alarm "$window" 0:00 || fail "the alarm could not be set"
}

echo "-- three beeps heard"
start_horiva
start_recording "$work/alarm.raw"
set_alarm_now
box=$(wait_for_window Alarma 10) || fail "the alarm was not raised"
wait_until 10 heard_count_is 3 || fail "the alarm was heard as $(heard_bursts) (count, start+length in ms)"
heard=$(heard_bursts)
stop_recording
heard_apart "$heard"
echo "heard: $heard"
press_keys "$box" Return
press_keys "$window" alt+s
wait_for_exit "$horiva" 5 || fail "did not end after Salir"

# The window's close request, sent by a helper started beforehand (starting Python takes
# longer than the beeps on a loaded machine): it is sent once the check closes its end of the
# pipe that close_when_told opened. Debian's Python, which has python3-xlib: the first python3
# on the PATH may be another.
cat >"$work/closer.py" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
import xwindow
from Xlib import display

disp = display.Display()
window = disp.create_resource_object("window", int(sys.argv[2], 0))
with open(sys.argv[3]) as told:
    open(sys.argv[4], "w").close()
    told.read()
xwindow.close(disp, window)
PY
mkfifo "$work/close-now"

close_when_told() {
    rm -f "$work/closer-ready"
    # Opened for reading and writing, so that opening it never waits, even for a helper that
    # failed to start; the helper, which is not given this end, reads until it is closed.
    exec 7<>"$work/close-now"
    /usr/bin/python3 "$work/closer.py" scripts/lib/desktop "$window" "$work/close-now" \
        "$work/closer-ready" 7<&- &
    closer=$!
    wait_until 20 closer_ready_or_ended || fail "the helper that closes the window did not start"
    [ -e "$work/closer-ready" ] || fail "the helper that closes the window failed"
}

closer_ready_or_ended() { [ -e "$work/closer-ready" ] || process_ended "$closer"; }

# Sends $1 (a key, or "close" for the window's close request) while the alarm's beeps sound; the
# program must end without its box. An attempt where the box was up already when it had been
# sent (a machine too slow to send it in time) proves nothing, and is made again.
end_while_beeping() {
    local attempt
    for attempt in 1 2 3; do
        start_horiva
        [ "$1" != close ] || close_when_told
        set_alarm_now
        wait_until 10 sink_plays || fail "the alarm's first beep did not sound"
        if [ "$1" = close ]; then
            exec 7>&-
            wait "$closer" 2>/dev/null || true
        else
            press_keys "$window" "$1"
        fi
        if [ -n "$(titled_windows Alarma)" ]; then
            echo "(the box was up before $1 was sent; again)"
            kill "$horiva" 2>/dev/null
            wait "$horiva" 2>/dev/null || true
            continue
        fi
        wait_for_exit "$horiva" 5 || fail "$1 during the beeps did not end the program"
        return 0
    done
    fail "$1 could not be sent while the beeps sounded"
}

echo "-- Salir while it beeps"
end_while_beeping alt+s
echo "-- the window closed while it beeps"
end_while_beeping close
echo "alarm heard: all checks passed"
