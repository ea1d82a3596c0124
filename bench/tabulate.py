"""Turns the raw lines bench/run.sh records into the markdown table of bench/results.md.

Usage: tabulate.py RAW_FILE  (the table goes to standard output)

The raw file holds one line a fact, its first word saying what it is:
  about KEY VALUE...                      the run: date, cpu, cores, kernel, qt, idle-seconds,
                                          clock-ticks, rounds, idle-rounds, cut-short, max-minutes
  programs NAME...                        the start-up table's rows, in order
  idlers NAME...                          the idle table's rows, in order
  note TEXT                               a line for the notes below the tables
  start PROGRAM ROUND MS RSS_KB PSS_KB PAINT_MS     one start (PAINT_MS -1: no paint seen)
  idle PROGRAM ROUND CPU_NS TICKS XSERVER_NS XSERVER_TICKS   one idle period
  fail PROGRAM MODE ROUND WHAT...         a start that gave no window
  child PROGRAM ROUND PID...              processes a program started while measured
"""

import statistics
import sys
from collections import Counter, defaultdict
from dataclasses import dataclass

FLOOR = "bare-qt"
PEER = "galculator"
CLOCK = "xclock"
FOOTNOTE = ("bare-qt: a Qt Widgets window with a label and 24 buttons (bench/floor). galculator "
            "runs with GDK_GL=disable (without it GTK loads Mesa's software GL under Xvfb). "
            "First paint: the first drawing into the mapped window (X DAMAGE); for xcalc and "
            "xclock that is the server drawing their background. Ratios are of medians from "
            "this run.")


@dataclass
class Spread:
    """The median, minimum and maximum of some measurements."""

    median: float
    low: float
    high: float

    @classmethod
    def of(cls, values):
        return cls(statistics.median(values), min(values), max(values))

    def scaled(self, factor):
        return Spread(self.median * factor, self.low * factor, self.high * factor)

    def text(self):
        return f"{self.median:.1f} ({self.low:.1f}–{self.high:.1f})"


class Run:
    def __init__(self):
        self.about = {}
        self.programs = []
        self.idlers = []
        self.notes = []
        self.starts = defaultdict(lambda: defaultdict(list))  # program → measure → values
        self.idles = defaultdict(lambda: defaultdict(list))
        self.fails = []
        self.children = []


def read_raw(lines):
    run = Run()
    for line in lines:
        kind, _, rest = line.rstrip("\n").partition(" ")
        words = rest.split()
        if kind == "about":
            run.about[words[0]] = rest.partition(" ")[2]
        elif kind == "programs":
            run.programs = words
        elif kind == "idlers":
            run.idlers = words
        elif kind == "note":
            run.notes.append(rest)
        elif kind == "start":
            program, ms, rss, pss, paint = words[0], *map(float, words[2:6])
            start = run.starts[program]
            start["map"].append(ms)
            start["rss"].append(rss / 1024)
            start["pss"].append(pss / 1024)
            if paint >= 0:
                start["paint"].append(paint)
        elif kind == "idle":
            program, cpu_ns, ticks, server_ns = words[0], *map(float, words[2:5])
            idle = run.idles[program]
            idle["program"].append(cpu_ns / 1e6)
            idle["ticks"].append(ticks)
            idle["server"].append(server_ns / 1e6)
            idle["together"].append((cpu_ns + server_ns) / 1e6)
        elif kind == "fail":
            program, mode, _round, *what = words
            run.fails.append(" ".join([program, mode, *what]))
        elif kind == "child":
            program, round_, *pids = words
            run.children.append(f"{program} started other processes (round {round_}): {' '.join(pids)}")
    return run


def ratio(spreads, program, to):
    if program not in spreads or to not in spreads or spreads[to].median <= 0:
        return "—"
    return f"{spreads[program].median / spreads[to].median:.2f}"


def spreads_of(measures, measure, factor=1.0):
    return {program: Spread.of(values[measure]).scaled(factor)
            for program, values in measures.items() if values[measure]}


def start_table(run):
    shown = [program for program in run.programs if program in run.starts]
    maps = spreads_of(run.starts, "map")
    paints = spreads_of(run.starts, "paint")
    rss = spreads_of(run.starts, "rss")
    pss = spreads_of(run.starts, "pss")
    yield ("| Program | First window mapped, ms: median (min–max) | × bare Qt | × galculator "
           "| First paint, ms | × bare Qt | RSS, MB: median (min–max) | × bare Qt "
           "| × galculator | PSS, MB: median (min–max) |")
    yield "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
    for p in shown:
        paint = paints[p].text() if p in paints else "—"
        yield (f"| {p} | {maps[p].text()} | {ratio(maps, p, FLOOR)} | {ratio(maps, p, PEER)} "
               f"| {paint} | {ratio(paints, p, FLOOR)} | {rss[p].text()} | {ratio(rss, p, FLOOR)} "
               f"| {ratio(rss, p, PEER)} | {pss[p].text()} |")


def idle_table(run):
    shown = [program for program in run.idlers if program in run.idles]
    if not shown:
        return
    per_minute = 60 / float(run.about["idle-seconds"])
    program = spreads_of(run.idles, "program", per_minute)
    ticks = spreads_of(run.idles, "ticks", per_minute * 1000 / float(run.about["clock-ticks"]))
    server = spreads_of(run.idles, "server", per_minute)
    together = spreads_of(run.idles, "together", per_minute)
    yield ""
    yield ("Idle, CPU ms per minute (median (min–max)); the clock shows seconds (bare Qt: a label "
           "set by a 500 ms timer; xclock: `-update 1`):")
    yield ""
    yield ("| Program | program | program, utime+stime | X server | together | × xclock (program) "
           "| × xclock (together) |")
    yield "| --- | --- | --- | --- | --- | --- | --- |"
    for p in shown:
        yield (f"| {p} | {program[p].text()} | {ticks[p].median:.0f} | {server[p].text()} "
               f"| {together[p].median:.1f} | {ratio(program, p, CLOCK)} "
               f"| {ratio(together, p, CLOCK)} |")


def notes(run):
    yield from run.notes
    if run.about.get("cut-short") == "1":
        yield (f"Stopped after {run.about['max-minutes']} minutes: {run.about['rounds']} start-up "
               f"and {run.about['idle-rounds']} idle rounds.")
    if run.fails:
        counted = sorted(Counter(run.fails).items())
        yield (f"{len(run.fails)} start(s) failed: "
               + ";".join(f"{count} {what}" for what, count in counted) + ".")
    yield from run.children


def table(run):
    a = run.about
    yield "## Start-up and footprint"
    yield ""
    yield (f"{a['date']} · {a['cpu']}, {a['cores']} cores · {a['kernel']} · Qt {a['qt']} · "
           "Xvfb 1280×1024×24, no window manager, no session bus, LANG=C.UTF-8 · "
           f"{a['rounds']} rounds after a warm-up, round-robin; "
           f"idle: {a['idle-rounds']} × {a['idle-seconds']} s")
    yield ""
    yield from start_table(run)
    yield from idle_table(run)
    yield ""
    yield FOOTNOTE
    for note in notes(run):
        yield f"- {note}"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tabulate.py RAW_FILE")
    with open(sys.argv[1], encoding="utf-8") as raw:
        run = read_raw(raw)
    print("\n".join(table(run)))


if __name__ == "__main__":
    main()
