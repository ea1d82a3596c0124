#!/usr/bin/env bash
# Start-up time, memory and idle cost of the three programs next to a bare Qt window and the peers
# that are installed (xcalc, galculator, xclock), all under one Xvfb, measured round-robin.
#
#   bench/run.sh [--runs N] [--idle-runs N] [--idle-seconds S] [--out FILE] [--bin DIR]...
#                [--max-minutes M] [--no-install]
#
# --runs N          start-up rounds after one warm-up of each program (default 10)
# --idle-runs N     rounds of the idle measurement of the clocks (default 3; 0 skips it)
# --idle-seconds S  length of one idle measurement (default 60)
# --out FILE        where the markdown table goes (default bench/results.md)
# --bin DIR         take the programs from DIR (may repeat; first match wins) instead of building
#                   them into build-bench/project
# --max-minutes M   start no new measurement after M minutes; the table then says how many rounds
#                   it got (default 60)
# --no-install      do not run the package set-up scripts
#
# Start-up is the time from fork+exec to the X server's MapNotify of the first top-level window,
# taken by bench/mapwait.c, which listens on the root window before it starts the program; it
# also gives the time to the first drawing into that window (DAMAGE), since a program can map
# an empty window and only then load its fonts. Memory is VmRSS and Pss (smaps_rollup) one
# second after the map. Idle cost is the CPU time the program and the X server spend over the
# idle period, scaled to a minute. The raw measurements go to build-bench/raw.txt, and
# bench/tabulate.py turns them into the table. See bench/README.md.
# This is a benchmark, not a test: it is not part of scripts/test.sh or CTest.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
root=$PWD
source scripts/lib/xvfb.sh

runs=10
idle_runs=3
idle_seconds=60
out=bench/results.md
max_minutes=60
install=1
bins=()
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle-runs) idle_runs=$2; shift 2 ;;
    --idle-seconds) idle_seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --bin) bins+=("$(realpath -m "$2")"); shift 2 ;;
    --max-minutes) max_minutes=$2; shift 2 ;;
    --no-install) install=0; shift ;;
    -h | --help) sed -n '2,25p' "$self" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 64 ;;
    esac
done
for n in "$runs" "$idle_runs" "$idle_seconds" "$max_minutes"; do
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

cc -O2 -Wall -Wextra -o "$work/mapwait" bench/mapwait.c $(pkg-config --cflags --libs xcb xcb-damage)

cmake -S bench/floor -B "$work/floor" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/floor" --parallel 2 >/dev/null

ours=(Calculator Horiva Instalación)
declare -A exe=()
if [ ${#bins[@]} -eq 0 ]; then
    # The same build type as scripts/build.sh, in a folder of its own so it never races the
    # project's build/.
    cmake -S . -B "$work/project" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    bins=("$work/project/bin")
    for program in "${ours[@]}"; do
        cmake --build "$work/project" --parallel 2 --target "$program" >"$work/build-$program.log" 2>&1 \
            || note "$program did not build (see $work/build-$program.log); skipped"
    done
fi
notes=()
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

# Order of the table; which programs idle, and with what arguments each one starts.
order=(Calculator Horiva Instalación bare-qt xcalc galculator xclock)
programs=()
for p in "${order[@]}"; do [ -n "${exe[$p]:-}" ] && programs+=("$p"); done
idlers=()
for p in Horiva bare-qt xclock; do [ -n "${exe[$p]:-}" ] && idlers+=("$p"); done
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

# --- one X server for the whole run, and a clean ending whatever happens ----------------------
tmp=$(mktemp -d /tmp/vorda-bench.XXXXXX)
chmod 700 "$tmp"
on_exit 'rm -rf "$tmp"'
trap 'exit 130' INT TERM HUP
raw=$work/raw.txt
: >"$raw"
start_xvfb
MW_PID=
# mapwait ends the program's process group when it ends.
on_exit '[ -z "${MW_PID:-}" ] || { kill -TERM "$MW_PID" 2>/dev/null; wait "$MW_PID" 2>/dev/null; }'

# A plain X session: no desktop, no session bus, no theme overrides, a UTF-8 locale.
for var in XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION \
    QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_STYLE_OVERRIDE QT_DEBUG_PLUGINS WAYLAND_DISPLAY \
    DBUS_SESSION_BUS_ADDRESS GTK_MODULES GTK_THEME LC_ALL LANGUAGE; do
    unset "$var"
done
export LANG=C.UTF-8
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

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

# Starts program $1 in mode $2 (start|idle, round $3) and records one line into $raw.
measure() {
    local program=$1 mode=$2 round=$3 line ms pid win wmpid paint rss pss kids
    local -a argv=("${exe[$program]}")
    read -r -a extra <<<"$(args_for "$program" "$mode")"
    argv+=("${extra[@]}")
    local penv
    penv=$(env_for "$program")
    coproc MW {
        [ -z "$penv" ] || export "${penv?}"
        exec "$work/mapwait" -t 20 -o "$tmp/$program.log" -- "${argv[@]}"
    }
    local from=${MW[0]} to=${MW[1]}
    if ! read -r -t 25 -u "$from" line; then line=timeout; fi
    set -- $line
    if [ $# -ne 5 ]; then
        note "$program ($mode, round $round): $line"
        echo "fail $program $mode $round $line" >>"$raw"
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
        kids=$(cat /proc/"$pid"/task/*/children 2>/dev/null | tr -s ' \n' ' ')
        [ -z "${kids// /}" ] || echo "child $program $round $kids" >>"$raw"
    fi
    eval "exec $to>&- $from<&-" # closing its input makes mapwait end the program
    wait "$MW_PID" 2>/dev/null || true
    MW_PID=
}

note "display $DISPLAY; programs: ${programs[*]}; idling: ${idlers[*]:-none}"
note "warm-up"
for p in "${programs[@]}"; do measure "$p" start 0; done
# Measures the programs $4... in mode $1 (start|idle) for up to $2 rounds, each measurement
# taking about $3 seconds; starts no round that would end past the deadline. Sets rounds_done.
measure_rounds() {
    local mode=$1 rounds=$2 seconds=$3 round i
    shift 3
    local list=("$@") n=$#
    rounds_done=0
    for ((round = 1; round <= rounds && n > 0; round++)); do
        if [ $((SECONDS + n * seconds)) -ge $deadline ]; then cut_short=1; break; fi
        # Rotate the order each round so no program always follows the same one.
        for ((i = 0; i < n; i++)); do
            measure "${list[$(((i + round - 1) % n))]}" "$mode" "$round"
        done
        rounds_done=$round
        note "$mode round $round/$rounds done"
    done
}
measure_rounds start "$runs" 0 "${programs[@]}"
done_runs=$rounds_done
measure_rounds idle "$idle_runs" $((idle_seconds + 5)) "${idlers[@]}"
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
    echo "about idle-rounds $done_idle"
    echo "about max-minutes $max_minutes"
    echo "about cut-short $cut_short"
    echo "programs ${programs[*]}"
    echo "idlers ${idlers[*]:-}"
    for n in "${notes[@]}"; do echo "note $n"; done
} >>"$raw"
python3 bench/tabulate.py "$raw" >"$tmp/table.md"
mkdir -p "$(dirname "$out")"
cp "$tmp/table.md" "$out"
cat "$out"
