#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Installs what is missing, builds, and runs every test:
#   bash scripts/test.sh          the whole run (CI's): the unit and widget tests (offscreen), each
#                                 test function again by itself, all of them again under
#                                 AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzing of
#                                 typed times, the real programs on Xvfb and under a window
#                                 manager, the pictures, the packaging, and the Windows build
#                                 (Qt for Windows too, once per machine) run under Wine
#   bash scripts/test.sh quick    the everyday loop: an incremental build, the tests, and each
#                                 test function by itself
# Every step runs even when an earlier one failed, and says how long it took; the last lines list
# the steps with their times and the total, and count them. The Windows build, and the sanitizer
# build with its tests and the fuzzing, run in the background, at a lower priority, beside the
# steps that mostly wait for windows; no step waits for another's timing, and each is sound on a
# busy machine. What the tests write stays in the build folders: the last step checks that
# nothing is left in the run's own temporary folder.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
mode=${1:-whole}
case $mode in
whole | quick) ;;
*)
    echo "usage: scripts/test.sh [quick]" >&2
    exit 64
    ;;
esac

source scripts/lib/run/runtime-folder.sh
source scripts/lib/run/steps.sh
source scripts/lib/run/temporary-folder.sh
use_private_runtime_folder || exit 1
use_private_temporary_folder || exit 1

step "install what is missing" bash scripts/install-deps.sh || exit 1

# The programs for Windows and their packages, in a lane of their own: Qt for Windows is built
# first where this machine has none cached (about twenty minutes), and nothing here touches the
# Linux build folders. On a new machine it is the longest path through the run, so it starts
# first, and comes before the sanitizer lane, still after the foreground steps.
windows_build() { bash scripts/windows/build.sh build-windows; }
[ "$mode" = quick ] || start_lane -n 5 windows "windows build" windows_build

step "build" bash scripts/build.sh || { stop_lanes; exit 1; }

# A clang build with the sanitizers, its tests (the widget tests, offscreen, among them) and the
# fuzzer, in a lane beside the steps below: they share no folder with them.
sanitizer_build() {
    cmake --preset sanitize >/dev/null && cmake --build build-sanitize --parallel 2
}
sanitizer_tests() { ctest --test-dir build-sanitize --output-on-failure --parallel 2; }
# The alarm prompt's reading of typed times under libFuzzer, for a bounded minute. The seeds are
# only read: what the fuzzer finds goes to the build folder's corpus, and the inputs it reports
# (a crash, a time-out, a slow one) to the build folder too, not to the project folder.
fuzz_typed_times() {
    mkdir -p build-sanitize/corpus build-sanitize/fuzz-artifacts
    if build-sanitize/bin/fuzz_timetexts -max_total_time=60 -max_len=64 -timeout=10 \
        -artifact_prefix=build-sanitize/fuzz-artifacts/ build-sanitize/corpus \
        runtime/texts/fuzz/seeds >build-sanitize/fuzz.log 2>&1; then
        tail -n 1 build-sanitize/fuzz.log
    else
        tail -n 60 build-sanitize/fuzz.log
        return 1
    fi
}
[ "$mode" = quick ] || start_lane sanitizers \
    "sanitizer build" sanitizer_build \
    "tests under sanitizers" sanitizer_tests \
    "fuzzing typed times" fuzz_typed_times

step "tests" ctest --test-dir build --output-on-failure --parallel 2

# Each test function again by itself: one that passes only after others have run hides a fault.
step "each test function alone" bash scripts/checks/functions-alone.sh build

if [ "$mode" = quick ]; then
    step "nothing left behind" nothing_left_in_temporary_folder
    steps_summary
    exit
fi

# Real windows on a real X server.
step "real windows under Xvfb" bash scripts/checks/xvfb.sh build

# The real programs under a real window manager (openbox): frames, minimising, boxes, closing.
step "under a window manager" bash scripts/checks/window-manager.sh build

# Pictures of every window, into the build folder: each README picture is taken and looks sane.
# (Refreshing the README's own pictures is bash scripts/screenshots.sh.)
step "screenshots" bash scripts/screenshots.sh build build/screenshots

# Installing: desktop entries, AppStream file, a staged install and the Debian package.
step "packaging" bash scripts/checks/packaging.sh build

finish_lane sanitizers

# The Windows build as a Windows user meets it, under Wine: the core tests, the drivers against
# the Linux ones, the real windows, the installer, pictures.
if finish_lane windows; then
    step "windows under wine" bash scripts/checks/windows.sh build-windows build
else
    skip_step "windows under wine" "the Windows build failed"
fi

# What every test and check made in the temporary folder, it has removed.
step "nothing left behind" nothing_left_in_temporary_folder
steps_summary
