#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# What a user of the three programs feels, next to a bare Qt window and the peers that are
# installed (xcalc, galculator, xclock), all under one Xvfb and one session bus, measured
# round-robin: start-up time and memory, the delay from a key press (or a click) to the
# calculators' readout, how long Horiva's clock stands still when its alarm rings, and what the
# clocks cost while idle.
#
#   bench/run.sh [--runs N] [--keys N] [--stall-runs N] [--idle-runs N] [--idle-seconds S]
#                [--out FILE] [--bin DIR]... [--max-minutes M] [--no-install] [--note TEXT]
#
# --runs N          start-up rounds after one warm-up of each program, and rounds of the readout
#                   latency (default 10)
# --keys N          strokes per latency round, half keys and half clicks (default 12)
# --stall-runs N    alarms rung per sound set-up (default 3; 0 skips it)
# --idle-runs N     rounds of the idle measurement of the clocks (default 3; 0 skips it)
# --idle-seconds S  length of one idle measurement (default 60)
# --out FILE        where the markdown table goes (default bench/results.md)
# --bin DIR         take the programs from DIR (may repeat; first match wins) instead of building
#                   them into build-bench/project
# --max-minutes M   start no new measurement after M minutes; the table then says how many rounds
#                   it got (default 60)
# --no-install      do not run the package set-up scripts
# --note TEXT       a line for the notes under the tables (say, that the machine was shared)
#
# Start-up is judged by the first paint: bench/mapwait.c listens on the root window before it
# starts the program, takes the MapNotify of its first top-level window and then the first
# drawing into it (DAMAGE), since a program can map an empty window and only then load its fonts.
# Memory is VmRSS and Pss (smaps_rollup) one second after the map. The readout latency is
# bench/keylat.c: XTEST key presses and clicks, the readout's repaint seen as DAMAGE rectangles.
# The clock's stall is bench/stallwatch.c: the longest gap between repaints of Horiva's time
# label from 2 s before its alarm to 6 s after, with no sound system and with a sound server that
# never answers (scripts/lib/desktop/silent-sound-server.py). Idle cost is the CPU time the
# program and the X server spend over the idle period, scaled to a minute. The raw measurements
# go to build-bench/raw.txt, and bench/tabulate.py turns them into the table. See
# bench/README.md.
# This is a benchmark, not a test: it is not part of scripts/test.sh or CTest.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
root=$PWD
source scripts/lib/desktop/xvfb.sh
source scripts/lib/programs/alarm.sh

runs=10
keys=12
stall_runs=3
idle_runs=3
idle_seconds=60
out=bench/results.md
max_minutes=60
install=1
bins=()
run_notes=()
args=("$@")
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --stall-runs) stall_runs=$2; shift 2 ;;
    --idle-runs) idle_runs=$2; shift 2 ;;
    --idle-seconds) idle_seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --bin) bins+=("$(realpath -m "$2")"); shift 2 ;;
    --max-minutes) max_minutes=$2; shift 2 ;;
    --no-install) install=0; shift ;;
    --note) run_notes+=("$2"); shift 2 ;;
    -h | --help) sed -n '2,35p' "$self" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 64 ;;
    esac
done
for n in "$runs" "$keys" "$stall_runs" "$idle_runs" "$idle_seconds" "$max_minutes"; do
    [[ $n =~ ^[0-9]+$ ]] || { echo "not a whole number: $n" >&2; exit 64; }
done
[ "$runs" -ge 1 ] || { echo "--runs must be at least 1" >&2; exit 64; }

work=$root/build-bench
mkdir -p "$work"
note() { echo "bench: $*" >&2; }

# --- set-up and builds ------------------------------------------------------------------------
if [ "$install" = 1 ]; then
    bash scripts/install-deps.sh
    bash bench/install-deps.sh
fi

# The whole run goes on inside one session bus, as on a desktop: without one, Qt's accessibility
# bridge has libdbus launch a bus of its own on the GUI thread, a cost no desktop user pays.
if [ -z "${VORDA_BENCH_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { note "dbus-run-session is missing (Debian package dbus-bin)"; exit 69; }
    VORDA_BENCH_BUS=$$ exec dbus-run-session -- bash "$self" "${args[@]}" --no-install
fi

xcb_flags=$(pkg-config --cflags --libs xcb xcb-damage xcb-xtest)
for tool in mapwait keylat stallwatch; do
    # shellcheck disable=SC2086 # the flags are words
    cc -O2 -Wall -Wextra -o "$work/$tool" "bench/$tool.c" $xcb_flags
done

cmake -S bench/floor -B "$work/floor" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/floor" --parallel 2 >/dev/null

ours=(Calculator Horiva Instalación)
declare -A exe=()
if [ ${#bins[@]} -eq 0 ]; then
    # The same build type as scripts/build.sh, in a folder of its own so it never races the
    # project's build/; through ccache when there is one.
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$work/project" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        "${launcher[@]}" >/dev/null
    bins=("$work/project/bin")
    for program in "${ours[@]}"; do
        cmake --build "$work/project" --parallel 2 --target "$program" >"$work/build-$program.log" 2>&1 \
            || note "$program did not build (see $work/build-$program.log); skipped"
    done
fi
notes=("${run_notes[@]}")
for program in "${ours[@]}"; do
    for dir in "${bins[@]}"; do
        if [ -x "$dir/$program" ]; then
            exe[$program]=$dir/$program
            break
        fi
    done
    [ -n "${exe[$program]:-}" ] || notes+=("$program: no program found, skipped.")
done
exe[bare-qt]=$work/floor/bare-qt
for peer in xcalc galculator xclock; do
    if command -v "$peer" >/dev/null; then
        exe[$peer]=$(command -v "$peer")
    else
        notes+=("$peer: not installed, skipped.")
    fi
done

# Order of the tables; which programs idle, which are typed into, and with what arguments each
# one starts.
order=(Calculator Horiva Instalación bare-qt xcalc galculator xclock)
programs=()
for p in "${order[@]}"; do [ -n "${exe[$p]:-}" ] && programs+=("$p"); done
idlers=()
for p in Horiva bare-qt xclock; do [ -n "${exe[$p]:-}" ] && idlers+=("$p"); done
typed=()
for p in Calculator xcalc galculator; do [ -n "${exe[$p]:-}" ] && typed+=("$p"); done
stall_setups=()
if [ -n "${exe[Horiva]:-}" ] && [ "$stall_runs" -gt 0 ]; then
    if library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1) && [ -n "$library" ]; then
        stall_setups=(no-sound silent-server)
    else
        notes+=("libfaketime is not installed: the alarm was not rung.")
    fi
fi
# GTK probes GLX when it opens the display, and under Xvfb that loads Mesa's software renderer
# with LLVM (about +55 MB and +100 ms), which a desktop without that probe does not pay: keep
# galculator to its plain GTK cost so the ratios to it are not flattered.
env_for() {
    case $1 in
    galculator) echo "GDK_GL=disable" ;;
    esac
}
args_for() { # $1 program, $2 start|idle
    case $1 in
    xclock) echo "-update 1" ;;
    bare-qt) [ "$2" = idle ] && echo "--tick" || true ;;
    esac
}
# Where each calculator's readout lies in its window (x,y,width,height, pixels from the window's
# origin under this Xvfb at 96 dpi), and the middle of its "5" button. Calculator: the widget
# Readout and the button Number(5), from the scripts' table of places; xcalc and galculator: read
# off their windows (xwininfo -tree, a screenshot) with the fonts and theme Debian installs.
readout_of() {
    local readout five
    case $1 in
    Calculator)
        readout=$(place_pixels calculator.readout) five=$(place_centre calculator.5)
        echo "${readout// /,} ${five// /,}"
        ;;
    xcalc) echo "38,9,186,25 113,332" ;;
    galculator) echo "7,32,317,52 100,240" ;;
    esac
}

# --- one X server for the whole run, and a clean ending whatever happens ----------------------
tmp=$(mktemp -d /tmp/vorda-bench.XXXXXX)
chmod 700 "$tmp"
on_exit 'rm -rf "$tmp"'
trap 'exit 130' INT TERM HUP
raw=$work/raw.txt
: >"$raw"
: >"$work/keylat.log"
: >"$work/stallwatch.log"
start_xvfb
MW_PID=
# mapwait ends the program's process group when it ends.
on_exit '[ -z "${MW_PID:-}" ] || { kill -TERM "$MW_PID" 2>/dev/null; wait "$MW_PID" 2>/dev/null; }'

# A plain X session on the run's own session bus: no desktop, no theme overrides, a UTF-8 locale.
for var in XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION \
    QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_STYLE_OVERRIDE QT_DEBUG_PLUGINS WAYLAND_DISPLAY \
    GTK_MODULES GTK_THEME LC_ALL LANGUAGE PULSE_SERVER FAKETIME LD_PRELOAD; do
    unset "$var"
done
export LANG=C.UTF-8
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No sound daemon may be started behind the run's back: "no sound system" means none.
printf 'autospawn = no\n' >"$tmp/pulse-client.conf"
export PULSE_CLIENTCONFIG=$tmp/pulse-client.conf

deadline=$((SECONDS + max_minutes * 60))
cut_short=0

# CPU time of every thread of a process, in ns (schedstat), and utime+stime in clock ticks.
cpu_ns() {
    local total=0 t v
    for t in /proc/"$1"/task/*/schedstat; do
        read -r v _ <"$t" 2>/dev/null || continue
        total=$((total + v))
    done
    echo "$total"
}
cpu_ticks() {
    local s
    s=$(<"/proc/$1/stat")
    s=${s##*) }
    set -- $s
    echo $((${12} + ${13}))
}

# Starts program $1 (arguments for mode $2) under mapwait, with the extra environment $3...
# (NAME=VALUE words); sets `started` to mapwait's line: "<map ms> <pid> <window> <wm pid>
# <paint ms>", or what went wrong.
launch() {
    local program=$1 mode=$2
    shift 2
    local -a argv=("${exe[$program]}") extra penv
    read -r -a extra <<<"$(args_for "$program" "$mode")"
    argv+=("${extra[@]}")
    read -r -a penv <<<"$(env_for "$program")"
    penv+=("$@")
    coproc MW { exec env "${penv[@]}" "$work/mapwait" -t 20 -o "$tmp/$program.log" -- "${argv[@]}"; }
    MW_IN=${MW[0]} MW_OUT=${MW[1]}
    if ! read -r -t 25 -u "$MW_IN" started; then started=timeout; fi
}
# Ends what launch started: closing its input makes mapwait end the program.
finish() {
    eval "exec $MW_OUT>&- $MW_IN<&-"
    wait "$MW_PID" 2>/dev/null || true
    MW_PID=
}
# Whether the program mapwait started ($2, pid) started other processes; recorded for $1, round $3.
note_children() {
    local kids
    kids=$(cat /proc/"$2"/task/*/children 2>/dev/null | tr -s ' \n' ' ')
    [ -z "${kids// /}" ] || echo "child $1 $3 $kids" >>"$raw"
}

# Starts program $1 in mode $2 (start|idle, round $3) and records one line into $raw.
measure() {
    local program=$1 mode=$2 round=$3 ms pid win wmpid paint rss pss
    launch "$program" "$mode"
    set -- $started
    if [ $# -ne 5 ]; then
        note "$program ($mode, round $round): $started"
        echo "fail $program $mode $round $started" >>"$raw"
    else
        ms=$1 pid=$2 win=$3 wmpid=$4 paint=$5
        [ "$wmpid" = -1 ] || [ "$wmpid" = "$pid" ] || note "$program: window $win belongs to pid $wmpid, not $pid"
        if [ "$mode" = start ]; then
            # mapwait answered at the first paint: memory is read one second after the map.
            sleep "$(awk -v m="$ms" -v p="$paint" 'BEGIN { w = 1 - (p > m ? p - m : 0) / 1000; if (w < 0) w = 0; printf "%.3f", w }')"
            rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
            pss=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup")
            echo "start $program $round $ms $rss $pss $paint" >>"$raw"
        else
            sleep 2 # past the first paints
            local p0 t0 x0 xt0 p1 t1 x1 xt1
            p0=$(cpu_ns "$pid") t0=$(cpu_ticks "$pid") x0=$(cpu_ns "$XVFB_PID") xt0=$(cpu_ticks "$XVFB_PID")
            sleep "$idle_seconds" & wait $! # wait, unlike sleep, lets a signal end the run at once
            p1=$(cpu_ns "$pid") t1=$(cpu_ticks "$pid") x1=$(cpu_ns "$XVFB_PID") xt1=$(cpu_ticks "$XVFB_PID")
            echo "idle $program $round $((p1 - p0)) $((t1 - t0)) $((x1 - x0)) $((xt1 - xt0))" >>"$raw"
        fi
        # Nothing of ours may start another program while it is measured.
        note_children "$program" "$pid" "$round"
    fi
    finish
}

# Types into calculator $1 (round $2): $keys strokes, keys and clicks in turn, each timed from
# the press to the readout's first repaint. Records "latency PROGRAM ROUND key|click MS [REL]".
measure_latency() {
    local program=$1 round=$2 place
    read -r -a place <<<"$(readout_of "$program")"
    launch "$program" latency
    set -- $started
    if [ $# -ne 5 ]; then
        note "$program (latency, round $round): $started"
        echo "fail $program latency $round $started" >>"$raw"
    else
        # A moment for what a program does after its first paint (fonts, accessibility).
        sleep 0.5
        "$work/keylat" -w "$3" -r "${place[0]}" -b "${place[1]}" -n "$keys" -s "$round" \
            2>>"$work/keylat.log" | sed "s/^/latency $program $round /" >>"$raw" \
            || echo "fail $program latency $round keylat" >>"$raw"
    fi
    finish
}

# The fake wall clock for Horiva: real time shifted so that 13:00:00 UTC falls at the epoch
# second $1; the monotonic clock behind its timers is left alone.
alarm_clock_env() {
    local offset=$(($(date -u -d '2026-12-13 13:00:00' +%s) - $1))
    alarm_env=(LD_PRELOAD="$library" FAKETIME="$(printf '%+d' "$offset")" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC)
}

# Rings Horiva's alarm under sound set-up $1 (no-sound|silent-server), round $2: sets the alarm
# to 13:00 through its prompt as a user does, on a clock that reaches 13:00:00 some 12 s after
# the start, and records "stall SETUP ROUND LONGEST_GAP_MS REPAINTS BOX_MS OPEN".
measure_stall() {
    local setup=$1 round=$2 alarm win set=no
    alarm=$(($(date +%s) + 12))
    alarm_clock_env "$alarm"
    local -a sound=()
    [ "$setup" = silent-server ] && sound=(PULSE_SERVER="unix:$silent_socket")
    launch Horiva stall "${alarm_env[@]}" "${sound[@]}"
    set -- $started
    if [ $# -ne 5 ]; then
        note "Horiva (alarm, $setup, round $round): $started"
        echo "fail Horiva alarm-$setup $round $started" >>"$raw"
    else
        win=$3
        set_alarm "$win" 13:00 2>>"$work/stallwatch.log" && set=yes
        if [ "$set" = no ] || [ "$(date +%s)" -ge $((alarm - 3)) ]; then
            note "Horiva (alarm, $setup, round $round): the alarm could not be set in time"
            echo "fail Horiva alarm-$setup $round not-set-in-time" >>"$raw"
        else
            # The time label, from the table of places.
            local gaps label
            label=$(alarm_label_pixels "$win")
            printf '%s %s ' "$setup" "$round" >>"$work/stallwatch.log"
            gaps=$("$work/stallwatch" -w "$win" -r "${label// /,}" -a "$alarm" \
                2>>"$work/stallwatch.log") || gaps=
            if [ -n "$gaps" ]; then
                echo "stall $setup $round $gaps" >>"$raw"
            else
                echo "fail Horiva alarm-$setup $round stallwatch" >>"$raw"
            fi
        fi
    fi
    finish
}

# The stand-in for a sound daemon that hangs, for the whole run; connections that a program left
# behind end with it.
if [ ${#stall_setups[@]} -gt 0 ]; then
    silent_socket=$tmp/pulse-silent.sock
    python3 scripts/lib/desktop/silent-sound-server.py "$silent_socket" &
    # shellcheck disable=SC2034 # ended by on_exit
    SILENT_PID=$!
    on_exit 'kill "$SILENT_PID" 2>/dev/null; wait "$SILENT_PID" 2>/dev/null'
    wait_until 5 test -S "$silent_socket" || { note "the silent sound server did not start"; stall_setups=(); }
fi

# As on a desktop, the accessibility bus is up before any program starts (GTK programs would start
# it on their first run, Qt programs only look for it).
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
    || note "no accessibility bus (at-spi2-core)"
note "display $DISPLAY; programs: ${programs[*]}; typed into: ${typed[*]:-none}; idling: ${idlers[*]:-none}"
note "warm-up"
for p in "${programs[@]}"; do measure "$p" start 0; done
# Runs `$1 ITEM ROUND` for the items $4... for up to $2 rounds, each call taking about $3 seconds;
# starts no round that would end past the deadline. Sets rounds_done.
measure_rounds() {
    local what=$1 rounds=$2 seconds=$3 round i
    shift 3
    local list=("$@") n=$#
    rounds_done=0
    for ((round = 1; round <= rounds && n > 0; round++)); do
        if [ $((SECONDS + n * seconds)) -ge $deadline ]; then cut_short=1; break; fi
        # Rotate the order each round so no program always follows the same one.
        for ((i = 0; i < n; i++)); do
            $what "${list[$(((i + round - 1) % n))]}" "$round"
        done
        rounds_done=$round
        note "$what round $round/$rounds done"
    done
}
measure_start() { measure "$1" start "$2"; }
measure_idle() { measure "$1" idle "$2"; }
measure_rounds measure_start "$runs" 0 "${programs[@]}"
done_runs=$rounds_done
measure_rounds measure_latency "$runs" $((keys * 2 / 5 + 3)) "${typed[@]}"
done_latency=$rounds_done
measure_rounds measure_stall "$stall_runs" 22 "${stall_setups[@]}"
done_stall=$rounds_done
measure_rounds measure_idle "$idle_runs" $((idle_seconds + 5)) "${idlers[@]}"
done_idle=$rounds_done

# --- the table ---------------------------------------------------------------------------------
{
    echo "about date $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "about cpu $(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
    echo "about cores $(nproc)"
    echo "about kernel $(uname -sr)"
    echo "about qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")"
    echo "about clock-ticks $(getconf CLK_TCK)"
    echo "about idle-seconds $idle_seconds"
    echo "about rounds $done_runs"
    echo "about latency-rounds $done_latency"
    echo "about keys $keys"
    echo "about stall-rounds $done_stall"
    echo "about idle-rounds $done_idle"
    echo "about max-minutes $max_minutes"
    echo "about cut-short $cut_short"
    echo "about load $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "programs ${programs[*]}"
    echo "typed ${typed[*]:-}"
    echo "idlers ${idlers[*]:-}"
    for n in "${notes[@]}"; do echo "note $n"; done
} >>"$raw"
python3 bench/tabulate.py "$raw" >"$tmp/table.md"
mkdir -p "$(dirname "$out")"
cp "$tmp/table.md" "$out"
cat "$out"
