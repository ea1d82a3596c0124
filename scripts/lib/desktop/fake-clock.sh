# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# A fake wall clock for a program that shows the time: libfaketime (Debian's libfaketime,
# installed with faketime) preloaded into the program, standing still for pictures
# (fixed_clock_env), running fast for checks that wait for the clock (fast_clock_env), or
# standing at whatever time a check writes (settable_clock_env).

# Prints where libfaketime is; fails, saying so, when it is not installed.
faketime_library() {
    local library
    library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1 || true)
    if [ -z "$library" ]; then
        echo "libfaketime is not installed (bash scripts/install-deps.sh)" >&2
        return 1
    fi
    echo "$library"
}

# Sets fixed_clock to the environment that shows a program the time of day $1 (HH:MM:SS, UTC,
# on a fixed day) for as long as it runs: env "${fixed_clock[@]}" PROGRAM. Only the wall clock
# stands still; the monotonic clock behind the program's timers goes on.
fixed_clock_env() {
    local library
    library=$(faketime_library) || return 1
    fixed_clock=(LD_PRELOAD="$library" FAKETIME="2026-03-02 $1" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC)
}

# Sets fast_clock to the environment that shows a program a clock starting at $1 (YYYY-MM-DD
# HH:MM:SS, UTC) and running $2 times as fast as the real one, the monotonic clock behind its
# timers too: env "${fast_clock[@]}" PROGRAM.
fast_clock_env() {
    local library
    library=$(faketime_library) || return 1
    fast_clock=(LD_PRELOAD="$library" FAKETIME="@$1 x$2" TZ=UTC)
}

# Sets settable_clock to the environment that shows a program the time written in file $1
# ("YYYY-MM-DD HH:MM:SS", UTC), read again whenever the program asks, so that the clock stands
# still until the file is written anew: env "${settable_clock[@]}" PROGRAM. The monotonic clock
# goes on.
settable_clock_env() {
    local library
    library=$(faketime_library) || return 1
    settable_clock=(LD_PRELOAD="$library" FAKETIME_TIMESTAMP_FILE="$1" FAKETIME_NO_CACHE=1
        FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC)
}

# libfaketime shares its clock with the program's children through a semaphore and a shared
# memory object named after the program's process id $1, and removes them when the program exits
# normally; this removes them after a program that was killed (any of the clocks above).
remove_fake_clock_leftovers() {
    rm -f "/dev/shm/faketime_shm_$1" "/dev/shm/sem.faketime_sem_$1"
}
