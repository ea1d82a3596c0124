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
# idle period, scaled to a minute. See bench/README.md.
# This is a benchmark, not a test: it is not part of scripts/test.sh or CTest.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
root=$PWD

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
    -h | --help) sed -n '2,24p' "$self" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
raw=$tmp/raw.txt
: >"$raw"
XVFB_PID=
MW_PID=
cleanup() {
    if [ -n "${MW_PID:-}" ]; then
        kill -TERM "$MW_PID" 2>/dev/null || true # mapwait ends the program's process group
        wait "$MW_PID" 2>/dev/null || true
    fi
    [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
    [ -z "$XVFB_PID" ] || wait "$XVFB_PID" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$display"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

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
done_runs=0
for ((round = 1; round <= runs; round++)); do
    if [ $SECONDS -ge $deadline ]; then cut_short=1; break; fi
    # Rotate the order each round so no program always follows the same one.
    n=${#programs[@]}
    for ((i = 0; i < n; i++)); do
        measure "${programs[$(((i + round - 1) % n))]}" start "$round"
    done
    done_runs=$round
    note "start-up round $round/$runs done"
done
done_idle=0
for ((round = 1; round <= idle_runs && ${#idlers[@]} > 0; round++)); do
    if [ $((SECONDS + ${#idlers[@]} * (idle_seconds + 5))) -ge $deadline ]; then cut_short=1; break; fi
    n=${#idlers[@]}
    for ((i = 0; i < n; i++)); do
        measure "${idlers[$(((i + round - 1) % n))]}" idle "$round"
    done
    done_idle=$round
    note "idle round $round/$idle_runs done"
done

# --- the table ---------------------------------------------------------------------------------
cpu=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)
cores=$(nproc)
kernel=$(uname -sr)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
fails=$(grep -c '^fail' "$raw" || true)
[ "$cut_short" = 0 ] || notes+=("Stopped after ${max_minutes} minutes: ${done_runs} start-up and ${done_idle} idle rounds.")
[ "$fails" = 0 ] || notes+=("$fails start(s) failed: $(grep '^fail' "$raw" | cut -d' ' -f2,3,5- | sort | uniq -c | sed 's/^ *//' | paste -sd ';' -).")
while read -r _ program round kids; do
    notes+=("$program started other processes (round $round): $kids")
done < <(grep '^child' "$raw" || true)

{
    echo "## Start-up and footprint"
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC') · ${cpu}, ${cores} cores · ${kernel} · Qt ${qt} · Xvfb 1280×1024×24, no window manager, no session bus, LANG=C.UTF-8 · ${done_runs} rounds after a warm-up, round-robin; idle: ${done_idle} × ${idle_seconds} s"
    echo
    awk -v order="${programs[*]}" -v idlers="${idlers[*]:-}" -v IDLE="$idle_seconds" -v HZ="$(getconf CLK_TCK)" \
        -f - "$raw" <<'AWK'
function median(list,    n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { t = a[i] + 0; for (j = i - 1; j >= 1 && a[j] + 0 > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    lo = a[1]; hi = a[n]
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function ratio(x, y) { return (y > 0 && x != "") ? sprintf("%.2f", x / y) : "—" }
function mb(kb) { return sprintf("%.1f", kb / 1024) }
$1 == "start" { ms[$2] = ms[$2] " " $4; rss[$2] = rss[$2] " " $5; pss[$2] = pss[$2] " " $6; if ($7 >= 0) paint[$2] = paint[$2] " " $7 }
$1 == "idle"  { pc[$2] = pc[$2] " " $4 / 1e6; pt[$2] = pt[$2] " " $5 * 1000 / HZ; xc[$2] = xc[$2] " " $6 / 1e6; tot[$2] = tot[$2] " " ($4 + $6) / 1e6 }
END {
    n = split(order, prog, " ")
    for (i = 1; i <= n; i++) {
        p = prog[i]; if (ms[p] == "") continue
        Mms[p] = median(ms[p]); Lms[p] = lo; Hms[p] = hi
        Mrss[p] = median(rss[p]); Lrss[p] = lo; Hrss[p] = hi
        Mpss[p] = median(pss[p]); Lpss[p] = lo; Hpss[p] = hi
        if (paint[p] != "") { Mpaint[p] = median(paint[p]); Lpaint[p] = lo; Hpaint[p] = hi }
    }
    print "| Program | First window mapped, ms: median (min–max) | × bare Qt | × galculator | First paint, ms | × bare Qt | RSS, MB: median (min–max) | × bare Qt | × galculator | PSS, MB: median (min–max) |"
    print "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
    for (i = 1; i <= n; i++) {
        p = prog[i]; if (ms[p] == "") continue
        printf "| %s | %.1f (%.1f–%.1f) | %s | %s | %s | %s | %s (%s–%s) | %s | %s | %s (%s–%s) |\n", p, Mms[p], Lms[p], Hms[p],
            ratio(Mms[p], Mms["bare-qt"]), ratio(Mms[p], Mms["galculator"]),
            paint[p] != "" ? sprintf("%.1f (%.1f–%.1f)", Mpaint[p], Lpaint[p], Hpaint[p]) : "—", ratio(Mpaint[p], Mpaint["bare-qt"]),
            mb(Mrss[p]), mb(Lrss[p]), mb(Hrss[p]), ratio(Mrss[p], Mrss["bare-qt"]), ratio(Mrss[p], Mrss["galculator"]),
            mb(Mpss[p]), mb(Lpss[p]), mb(Hpss[p])
    }
    m = split(idlers, idl, " ")
    have = 0; for (i = 1; i <= m; i++) if (pc[idl[i]] != "") have = 1
    if (!have) exit
    for (i = 1; i <= m; i++) {
        p = idl[i]; if (pc[p] == "") continue
        Mpc[p] = median(pc[p]) * 60 / IDLE; Lpc[p] = lo * 60 / IDLE; Hpc[p] = hi * 60 / IDLE
        Mpt[p] = median(pt[p]) * 60 / IDLE
        Mxc[p] = median(xc[p]) * 60 / IDLE; Lxc[p] = lo * 60 / IDLE; Hxc[p] = hi * 60 / IDLE
        Mtot[p] = median(tot[p]) * 60 / IDLE
    }
    print ""
    print "Idle, CPU ms per minute (median (min–max)); the clock shows seconds (bare Qt: a label set by a 500 ms timer; xclock: `-update 1`):"
    print ""
    print "| Program | program | program, utime+stime | X server | together | × xclock (program) | × xclock (together) |"
    print "| --- | --- | --- | --- | --- | --- | --- |"
    for (i = 1; i <= m; i++) {
        p = idl[i]; if (pc[p] == "") continue
        printf "| %s | %.1f (%.1f–%.1f) | %.0f | %.1f (%.1f–%.1f) | %.1f | %s | %s |\n", p, Mpc[p], Lpc[p], Hpc[p], Mpt[p],
            Mxc[p], Lxc[p], Hxc[p], Mtot[p], ratio(Mpc[p], Mpc["xclock"]), ratio(Mtot[p], Mtot["xclock"])
    }
}
AWK
    echo
    echo "bare-qt: a Qt Widgets window with a label and 24 buttons (bench/floor). galculator runs with GDK_GL=disable (without it GTK loads Mesa's software GL under Xvfb). First paint: the first drawing into the mapped window (X DAMAGE); for xcalc and xclock that is the server drawing their background. Ratios are of medians from this run."
    for n in "${notes[@]}"; do echo "- $n"; done
} >"$tmp/table.md"
mkdir -p "$(dirname "$out")"
cp "$tmp/table.md" "$out"
cat "$out"
