# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# A PulseAudio sound server of the check's own, playing into a sink that stands for a sound card
# (a null sink, "speakers"), and what is heard from it: start_pulseaudio starts it, and it ends
# with the script. Programs started afterwards find it through PULSE_SERVER and
# PULSE_CLIENTCONFIG, which it exports.
#
# What is heard is what the speakers play out in the end. The speakers run with the long
# buffers a desktop's sink has when no client asks for less (a third of a second): the server
# mixes sound ahead into them, and a new or cancelled sound rewinds what is not yet played. A
# recorder on the speakers' own monitor would take the sound as mixed ahead, before the rewinds
# (with parec's default latency it missed sounds at random, cancelled or not); so a loopback
# plays the speakers' monitor, rewinds included, into a second null sink ("ears"), whose monitor
# is recorded with a short latency.

source "$(dirname "${BASH_SOURCE[0]}")/../run/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/wait.sh"

_pulseaudio_lib=$(dirname "${BASH_SOURCE[0]}")

# Starts the server in a folder of its own and waits until it answers.
start_pulseaudio() {
    command -v pulseaudio >/dev/null || fail "no pulseaudio (package pulseaudio)"
    command -v parec >/dev/null || fail "no parec (package pulseaudio-utils)"
    _pulse_folder=$(mktemp -d)
    on_exit 'rm -rf "$_pulse_folder"'
    mkdir -p "$_pulse_folder/runtime" "$_pulse_folder/home"
    cat >"$_pulse_folder/server.pa" <<PA
load-module module-null-sink sink_name=speakers
load-module module-null-sink sink_name=ears
load-module module-loopback source=speakers.monitor sink=ears latency_msec=1000
load-module module-native-protocol-unix socket=$_pulse_folder/native auth-anonymous=1
set-default-sink speakers
PA
    # The client library neither starts a server of its own nor looks for the user's.
    echo "autospawn = no" >"$_pulse_folder/client.conf"
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$_pulse_folder/home" \
        XDG_RUNTIME_DIR="$_pulse_folder/runtime" PULSE_RUNTIME_PATH="$_pulse_folder/runtime" \
        pulseaudio -n -F "$_pulse_folder/server.pa" --exit-idle-time=-1 --daemonize=no \
        --use-pid-file=no --log-target=file:"$_pulse_folder/server.log" >/dev/null 2>&1 &
    _pulse_pid=$!
    on_exit 'kill "$_pulse_pid" 2>/dev/null && wait "$_pulse_pid" 2>/dev/null'
    export PULSE_SERVER="unix:$_pulse_folder/native" PULSE_CLIENTCONFIG="$_pulse_folder/client.conf"
    wait_until 20 pactl info >/dev/null 2>&1 \
        || fail "the check's PulseAudio did not start: $(tail -n 3 "$_pulse_folder/server.log")"
}

# Records what the speakers play out into file $1 (8 kHz mono, 16 bit) until stop_recording. It
# returns once a second has been recorded: the loopback settles its latency in its first moments.
start_recording() {
    _recording=$1
    : >"$_recording"
    parec -d ears.monitor --latency-msec=20 --raw --format=s16le --rate=8000 --channels=1 \
        >"$_recording" &
    _recorder=$!
    on_exit 'kill "$_recorder" 2>/dev/null'
    wait_until 20 _recorded_a_second || fail "the monitor of the check's sink records nothing"
}

_recorded_a_second() {
    [ "$(stat -c %s "$_recording")" -ge 16000 ]
}

stop_recording() {
    kill -INT "$_recorder" 2>/dev/null && wait "$_recorder" 2>/dev/null || true
}

# Whether the sink plays something now.
sink_plays() {
    [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]
}

# The bursts of sound in the recording so far, one line: their count, then each one's start and
# length in milliseconds ("3 120+110 530+110 940+120").
heard_bursts() {
    python3 "$_pulseaudio_lib/bursts.py" "$_recording"
}

# Whether the recording holds exactly $1 bursts, the last one followed by silence.
heard_count_is() {
    local bursts
    bursts=$(heard_bursts) || return 1
    [ "${bursts%% *}" = "$1" ]
}

# Fails unless the three bursts of heard_bursts' line $1 came apart, as beeps paced 400 ms apart
# are heard: the first may come up to a quarter of a second late, as it opens the sound system
# (a beep later than that rings the X bell instead, and is not heard here).
heard_apart() {
    local first second third gap
    read -r _ first second third <<<"$1"
    for gap in $((${second%+*} - ${first%+*})) $((${third%+*} - ${second%+*})); do
        [ "$gap" -ge 150 ] && [ "$gap" -le 1500 ] || fail "beeps heard $gap ms apart: $1"
    done
}
