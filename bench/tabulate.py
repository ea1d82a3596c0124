# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""Turns the raw lines bench/run.sh records into the markdown table of bench/results.md.

Usage: tabulate.py RAW_FILE  (the table goes to standard output)

The raw file holds one line a fact, its first word saying what it is:
  about KEY VALUE...                      the run: date, cpu, cores, kernel, qt, load, idle-seconds,
                                          clock-ticks, rounds, latency-rounds, keys, stall-rounds,
                                          idle-rounds, cut-short, max-minutes
  programs NAME...                        the start-up table's rows, in order
  typed NAME...                           the latency table's rows, in order
  idlers NAME...                          the idle table's rows, in order
  note TEXT                               a line for the notes below the tables
  start PROGRAM ROUND MS RSS_KB PSS_KB PAINT_MS     one start (PAINT_MS -1: no paint seen)
  idle PROGRAM ROUND CPU_NS TICKS XSERVER_NS XSERVER_TICKS   one idle period
  latency PROGRAM ROUND key DIGIT MS      a key press to the readout's repaint (none: not in 1 s)
  latency PROGRAM ROUND click MS REL_MS   a click, from its press and from its release (negative:
                                          repainted before the release; none: not in 1 s)
  stall SETUP ROUND GAP_MS REPAINTS BOX_MS OPEN   the clock's longest gap across an alarm; BOX_MS
                                          from the alarm to its box (-1: not within the period);
                                          OPEN 1: the gap still ran when the period ended
  fail PROGRAM MODE ROUND WHAT...         a start that gave no window
  child PROGRAM ROUND PID...              processes a program started while measured
"""

import math
import statistics
import sys
from collections import Counter, defaultdict
from dataclasses import dataclass

FLOOR = "bare-qt"
PEER = "galculator"
CLOCK = "xclock"
SWIFT = "xcalc"
MISSED_AFTER_MS = 1000  # keylat's wait for a repaint
STALL_SETUPS = {
    "no-sound": "no sound system",
    "silent-server": "a PulseAudio socket that accepts and never answers",
}
FOOTNOTE = ("bare-qt: a Qt Widgets window with a label and 24 buttons (bench/floor). galculator "
            "runs with GDK_GL=disable (without it GTK loads Mesa's software GL under Xvfb). "
            "Start-up is judged by the first paint: the first drawing into the mapped window "
            "(X DAMAGE); for xcalc and xclock that is the server drawing their background. "
            "Ratios are of medians from this run; p95 is the nearest-rank 95th percentile.")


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
        self.typed = []
        # program → key|click|release → ms (inf: no repaint)
        self.latencies = defaultdict(lambda: defaultdict(list))
        self.stalls = defaultdict(list)  # set-up → (gap, repaints, box, open)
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
        elif kind == "typed":
            run.typed = words
        elif kind == "latency":
            program, _round, stroke, *values = words
            latency = run.latencies[program]
            if stroke == "key":
                latency["key"].append(missed_or(values[1]))
            else:
                latency["click"].append(missed_or(values[0]))
                latency["release"].append(missed_or(values[1]))
        elif kind == "stall" and len(words) == 6:
            setup, _round, gap, repaints, box, open_ = words
            run.stalls[setup].append((float(gap), int(repaints), float(box), open_ == "1"))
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


def missed_or(text):
    return math.inf if text == "none" else float(text)


def percentile(values, share):
    """The nearest-rank percentile: the smallest value at least `share` of them do not exceed."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def ms_text(ms):
    return f"> {MISSED_AFTER_MS}" if math.isinf(ms) else f"{ms:.1f}"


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
    # The first paint is what a user sees first: a program may map an empty window and load its
    # fonts only afterwards. The map comes after it, for reference.
    yield ("| Program | First paint, ms: median (min–max) | × bare Qt | × galculator "
           "| First window mapped, ms | RSS, MB: median (min–max) | × bare Qt "
           "| × galculator | PSS, MB: median (min–max) |")
    yield "| --- | --- | --- | --- | --- | --- | --- | --- | --- |"
    for p in shown:
        paint = paints[p].text() if p in paints else "—"
        yield (f"| {p} | {paint} | {ratio(paints, p, FLOOR)} | {ratio(paints, p, PEER)} "
               f"| {maps[p].text()} | {rss[p].text()} | {ratio(rss, p, FLOOR)} "
               f"| {ratio(rss, p, PEER)} | {pss[p].text()} |")


def latency_table(run):
    shown = [program for program in run.typed if run.latencies[program]["key"]]
    if not shown:
        return
    keys = {p: run.latencies[p]["key"] for p in shown}
    swift = statistics.median(keys[SWIFT]) if SWIFT in keys else None
    yield ""
    yield ("From a key press (XTEST) to the readout's first repaint (DAMAGE rectangles inside the "
           "readout), ms; digit keys, each held 50 ms. A click on the \"5\" button (held 50 ms) "
           "for comparison, timed from its press and from its release:")
    yield ""
    yield ("| Program | keys | key: median | key: p95 | key: max | median − xcalc's "
           "| clicks | click, from the press: median | p95 | from the release: median | p95 |")
    yield "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
    for p in shown:
        key = keys[p]
        median = statistics.median(key)
        behind = "—"
        if swift is not None and not math.isinf(median) and not math.isinf(swift):
            behind = f"{median - swift:+.1f}"
        click, release = run.latencies[p]["click"], run.latencies[p]["release"]
        if click:
            clicks = (f"| {len(click)} | {ms_text(statistics.median(click))} "
                      f"| {ms_text(percentile(click, 0.95))} "
                      f"| {ms_text(statistics.median(release))} "
                      f"| {ms_text(percentile(release, 0.95))} |")
        else:
            clicks = "| 0 | — | — | — | — |"
        missed = sum(math.isinf(ms) for ms in key)
        count = f"{len(key)} ({missed} not repainted)" if missed else f"{len(key)}"
        yield (f"| {p} | {count} | {ms_text(median)} | {ms_text(percentile(key, 0.95))} "
               f"| {ms_text(max(key))} | {behind} {clicks}")


def stall_table(run):
    if not run.stalls:
        return
    yield ""
    yield ("Horiva's alarm (set through its prompt, on a fake wall clock): the longest gap between "
           "repaints of the time label from 2 s before the alarm to 6 s after (DAMAGE), and when "
           "the alarm's box was mapped, ms after the alarm's second:")
    yield ""
    yield ("| Sound | alarms | longest gap, ms: median (min–max) | label repaints: median "
           "| box mapped after, ms: median (min–max) |")
    yield "| --- | --- | --- | --- | --- |"
    for setup, rows in run.stalls.items():
        gaps = Spread.of([gap for gap, *_ in rows])
        gap_text = gaps.text()
        if any(open_ for *_, open_ in rows):
            gap_text += f" ({sum(open_ for *_, open_ in rows)} still standing at +6 s)"
        boxes = [box for _, _, box, _ in rows if box >= 0]
        late = len(rows) - len(boxes)
        box_text = Spread.of(boxes).text() if boxes else "—"
        if late:
            box_text += f" ({late} not within 6 s)"
        repaints = statistics.median([n for _, n, _, _ in rows])
        yield (f"| {STALL_SETUPS.get(setup, setup)} | {len(rows)} | {gap_text} | {repaints:.0f} "
               f"| {box_text} |")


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
    yield ("| Program | program | program, utime+stime | X server | together "
           "| × bare Qt (together) | × xclock (program) | × xclock (together) |")
    yield "| --- | --- | --- | --- | --- | --- | --- | --- |"
    for p in shown:
        yield (f"| {p} | {program[p].text()} | {ticks[p].median:.0f} | {server[p].text()} "
               f"| {together[p].median:.1f} | {ratio(together, p, FLOOR)} "
               f"| {ratio(program, p, CLOCK)} "
               f"| {ratio(together, p, CLOCK)} |")


def notes(run):
    yield from run.notes
    if run.about.get("cut-short") == "1":
        yield (f"Stopped after {run.about['max-minutes']} minutes: {run.about['rounds']} start-up, "
               f"{run.about.get('latency-rounds', '?')} latency, "
               f"{run.about.get('stall-rounds', '?')} alarm and "
               f"{run.about['idle-rounds']} idle rounds.")
    if run.fails:
        counted = sorted(Counter(run.fails).items())
        yield (f"{len(run.fails)} measurement(s) failed: "
               + ";".join(f"{count} {what}" for what, count in counted) + ".")
    yield from run.children


def table(run):
    a = run.about
    yield "## What a user feels: start-up, keys, the clock across an alarm, idle cost"
    yield ""
    load = f" · load average at the end {a['load']}" if "load" in a else ""
    yield (f"{a['date']} · {a['cpu']}, {a['cores']} cores{load} · {a['kernel']} · Qt {a['qt']} · "
           "Xvfb 1280×1024×24, no window manager, one session bus (dbus-run-session), "
           f"LANG=C.UTF-8 · {a['rounds']} start-up rounds after a warm-up, round-robin; "
           f"latency: {a.get('latency-rounds', 0)} rounds × {a.get('keys', 0)} strokes; "
           f"alarms: {a.get('stall-rounds', 0)} per sound set-up; "
           f"idle: {a['idle-rounds']} × {a['idle-seconds']} s")
    yield ""
    yield from start_table(run)
    yield from latency_table(run)
    yield from stall_table(run)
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
