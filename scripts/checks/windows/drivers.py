#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""The Windows drivers against the Linux ones, byte for byte, on random sequences.

calc-driver.exe and alarm-driver.exe (run under Wine) must print exactly what the Linux
calc-driver and alarm-driver print for the same input and locale: the Linux drivers are the
oracle. The sequences are random but repeatable (the seed is printed; VORDA_SEED sets it).
Usage: drivers.py LINUX_BIN WINDOWS_BIN COUNT   (COUNT sequences per driver and locale)
The Wine environment (WINEPREFIX, WINEPATH...) comes from the caller.
"""
import concurrent.futures
import os
import random
import subprocess
import sys

LOCALES = ["es_ES", "en_US"]
WINE = os.environ.get("VORDA_WINE", "wine")

CALC_KEYS = (["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] * 4
             + [".", "+", "-", "*", "/", "=", "x^y", "%", "C", "CE", "x^2", "x^3", "1/x", "pi",
                "bs"] * 2 + ["=", "+", "9", "0"])


def calc_sequence(rng):
    return " ".join(rng.choice(CALC_KEYS) for _ in range(rng.randint(3, 40))) + "\n"


def time_text(rng):
    hour, minute, second = rng.randrange(24), rng.randrange(60), rng.randrange(60)
    return rng.choice([
        f"{hour}:{minute:02}", f"{hour:02}:{minute:02}:{second:02}", f"{hour}:{minute:02}:{second:02}",
        f"{hour % 12 or 12}:{minute:02} {rng.choice(['AM', 'PM', 'a. m.', 'p. m.'])}",
        f"{hour}.{minute:02}", f"{hour}", f"{rng.randrange(20, 40)}:{rng.randrange(50, 99)}",
        "", "  ", "abc", "0:00", "23:59:59", "12:00", "7:30 ", "-1:00", "1:2:3:4",
    ])


def alarm_sequence(rng):
    lines = [f"now {rng.randrange(24)}:{rng.randrange(60):02}:{rng.randrange(60):02}"]
    for _ in range(rng.randint(3, 25)):
        kind = rng.choices(["now", "answer", "cancel", "click", "tick", "minimize", "restore"],
                           weights=[4, 3, 1, 3, 5, 1, 1])[0]
        if kind == "now":
            lines.append(f"now {rng.randrange(24)}:{rng.randrange(60):02}:{rng.randrange(60):02}")
        elif kind == "answer":
            lines.append("answer " + time_text(rng))
        else:
            lines.append(kind)
    return "\n".join(lines) + "\n"


def run(command, text):
    result = subprocess.run(command, input=text.encode("utf-8"), capture_output=True)
    return result.returncode, result.stdout, result.stderr


def compare(job):
    driver, locale, text, linux_bin, windows_bin = job
    linux = run([os.path.join(linux_bin, driver), "--locale", locale], text)
    command = [WINE, os.path.join(windows_bin, driver + ".exe"), "--locale", locale]
    windows = run(command, text)
    # A driver prints a line for every key or event, so a run that printed nothing and failed
    # never got to the program: Wine's start failed, seen once in some thousand runs. It is
    # run once more; a program that fails so itself fails again and is reported.
    if not windows[1] and windows[0] != 0:
        print(f"{driver}.exe --locale {locale} printed nothing and ended with {windows[0]}"
              f" ({windows[2].decode(errors='replace').strip()[-300:]}); run again",
              file=sys.stderr)
        windows = run(command, text)
    return job, linux[:2], windows


def main():
    linux_bin, windows_bin, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    seed = int(os.environ.get("VORDA_SEED", "20261213"))
    rng = random.Random(seed)
    jobs = []
    for driver, make in (("calc-driver", calc_sequence), ("alarm-driver", alarm_sequence)):
        for locale in LOCALES:
            jobs += [(driver, locale, make(rng), linux_bin, windows_bin) for _ in range(count)]
    differences = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for (driver, locale, text, _, _), linux, windows in pool.map(compare, jobs):
            if linux != windows[:2]:
                differences += 1
                if differences <= 5:
                    print(f"{driver} --locale {locale} differs for input:\n{text}"
                          f"linux (status {linux[0]}):\n{linux[1].decode(errors='replace')}"
                          f"windows (status {windows[0]}):\n{windows[1].decode(errors='replace')}"
                          f"windows error output:\n{windows[2].decode(errors='replace')[-2000:]}",
                          file=sys.stderr)
    if differences:
        sys.exit(f"drivers: {differences} of {len(jobs)} sequences differ (seed {seed})")
    print(f"drivers: {len(jobs)} sequences, the same bytes on Windows as on Linux (seed {seed})")


main()
