#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Horiva's clock keeps going while its alarm beeps, whatever the sound system does. Twice: with
# no sound system at all, and with a stand-in sound server (PulseAudio's socket) that takes the
# connection and never answers, as a stopped daemon does. An alarm is set a few seconds ahead;
# from 2 s before it to 6 s after, the time label is read over the accessibility bus every
# 200 ms: between two readings of one text no more than 1.2 s may pass (the label changes once a
# second), and the alarm's box must be up within 2 s of the alarm's second. Each bound is
# measured so that sampling cannot break it: a stand-still from the end of the first reading of
# a text to the start of its last, the box late only when a reading that began after the bound
# still found none.
# Usage: 23-alarm-sound.sh BUILD_FOLDER (DISPLAY already set).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "alarm sound" "$@"
source scripts/lib/desktop/accessibility-bus.sh

start_accessibility_bus
# The sound client library must neither find a real server nor start one of its own.
echo "autospawn = no" >"$work/client.conf"

# Sets the alarm a few seconds ahead through the window's "Fijar alarma" button and the prompt,
# then reads the label until 6 s after the alarm; prints what it measured.
cat >"$work/watch.py" <<'EOF'
import sys
import time

sys.path.insert(0, sys.argv[1])
import atspi as probe  # noqa: E402
import pyatspi  # noqa: E402

app = probe.application("Horiva")
window = probe.top_level(app, pyatspi.ROLE_FRAME, "Horiva")
clock = probe.find(window, pyatspi.ROLE_LABEL, "Hora")
background = probe.find(window, pyatspi.ROLE_PUSH_BUTTON, "Fijar alarma")
if clock is None or background is None:
    sys.exit("no label 'Hora' or button 'Fijar alarma' in Horiva")

alarm = int(time.time()) + 6
probe.press(background)
probe.top_level(app, pyatspi.ROLE_DIALOG, "Alarma de Horiva")
probe.focus_window("Alarma de Horiva")
probe.subprocess.run(["xdotool", "type", "--delay", "20",
                      time.strftime("%H:%M:%S", time.gmtime(alarm))], check=True)
probe.key("Return")
probe.gone(app, pyatspi.ROLE_DIALOG, "Alarma de Horiva")
if time.time() > alarm - 2:
    sys.exit("setting the alarm took too long")


def box_is_up():
    return any(w.getRole() == pyatspi.ROLE_ALERT and w.name == "Alarma"
               and w.getState().contains(pyatspi.STATE_SHOWING) for w in probe.children(app))


while time.time() < alarm - 2:
    time.sleep(0.01)
# Each text shown: the end of the reading that first found it and the start of the one that last
# did; the label certainly stood still in between.
shown = []
box_at = None
last_without_box = None
next_read = time.time()
while time.time() < alarm + 6:
    # A program that does not answer within the bus's time-out has stood still all along.
    try:
        started = time.time()
        text = probe.text_of(clock)
        ended = time.time()
        if shown and shown[-1][0] == text:
            shown[-1][2] = started
        else:
            shown.append([text, ended, started])
        if box_at is None:
            started = time.time()
            if box_is_up():
                box_at = time.time()
            else:
                last_without_box = started
    except probe.GLib.Error:
        pass
    next_read += 0.2
    time.sleep(max(0.0, next_read - time.time()))
longest = max(last - first for _, first, last in shown)
print(f"longest stand-still {longest:.2f} s; box after {box_at - alarm:.2f} s" if box_at
      else f"longest stand-still {longest:.2f} s; no box")
if longest > 1.2:
    sys.exit(f"the label stood still for {longest:.2f} s")
if box_at is None or (last_without_box is not None and last_without_box - alarm > 2.0):
    sys.exit("the alarm box was not up within 2 s of the alarm's second")
EOF

# Runs Horiva with the environment given (VAR=VALUE...) and watches one alarm.
watch_alarm() {
    env LANG=es_ES.UTF-8 LC_ALL= TZ=UTC PULSE_CLIENTCONFIG="$work/client.conf" "$@" \
        "$build/bin/Horiva" >/dev/null 2>&1 &
    local horiva=$!
    local status=0
    /usr/bin/python3 "$work/watch.py" scripts/lib/desktop || status=1
    kill "$horiva" 2>/dev/null && wait "$horiva" 2>/dev/null || true
    return $status
}

status=0
echo "no sound system:"
watch_alarm PULSE_SERVER="unix:$work/nothing-here" || status=1

python3 scripts/lib/desktop/silent-sound-server.py "$work/silent" &
server=$!
on_exit "kill $server 2>/dev/null"
wait_until 5 test -S "$work/silent" || fail "the stand-in sound server did not start"
echo "a sound server that never answers:"
watch_alarm PULSE_SERVER="unix:$work/silent" || status=1

[ $status -eq 0 ] && echo "alarm sound: all checks passed"
exit $status
