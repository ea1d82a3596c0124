# shellcheck shell=bash
# A wall clock that stands still, for pictures of a window that shows the time: libfaketime
# (Debian's libfaketime, installed with faketime) preloaded into the program.

# Sets fixed_clock to the environment that shows a program the time of day $1 (HH:MM:SS, UTC,
# on a fixed day) for as long as it runs: env "${fixed_clock[@]}" PROGRAM. Only the wall clock
# stands still; the monotonic clock behind the program's timers goes on.
fixed_clock_env() {
    local library
    library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1)
    if [ -z "$library" ]; then
        echo "libfaketime is not installed (bash scripts/install-deps.sh)" >&2
        return 1
    fi
    fixed_clock=(LD_PRELOAD="$library" FAKETIME="2026-03-02 $1" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC)
}

# libfaketime shares its clock with the program's children through a semaphore and a shared
# memory object named after the program's process id $1, and removes them when the program exits
# normally; this removes them after a program that was killed.
remove_fixed_clock_leftovers() {
    rm -f "/dev/shm/faketime_shm_$1" "/dev/shm/sem.faketime_sem_$1"
}
