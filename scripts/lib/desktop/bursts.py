# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""The bursts of sound in a recording of 16-bit mono samples at 8 kHz (parec --raw): prints their
count, then each one's start and length in milliseconds ("3 120+110 530+110 940+120"). A burst
ends after 80 ms of silence; one still sounding at the end of the recording, or followed by less
silence than that, is not counted yet, as what is recorded goes on."""

import array
import sys

RATE = 8000
WINDOW = RATE // 100  # 10 ms
LOUD = 300  # of 32767: far above the null sink's silence (0), far below the bell's peaks
SILENCE_ENDING_A_BURST = 8  # windows


def bursts(samples):
    found = []
    start = None
    quiet = 0
    for index in range(0, len(samples) - WINDOW + 1, WINDOW):
        loud = max(abs(sample) for sample in samples[index:index + WINDOW]) > LOUD
        window = index // WINDOW
        if loud:
            if start is None:
                start = window
            end = window
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet == SILENCE_ENDING_A_BURST:
                found.append((start * 10, (end - start + 1) * 10))
                start = None
    return found


def main():
    samples = array.array("h")
    with open(sys.argv[1], "rb") as recording:
        data = recording.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    found = bursts(samples)
    print(" ".join([str(len(found))] + [f"{start}+{length}" for start, length in found]))


if __name__ == "__main__":
    main()
