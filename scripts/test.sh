#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and widget tests (offscreen),
# each test function again by itself, all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzing of typed times, and the checks that need a real X server
# (Xvfb). Every step runs even when an earlier one failed; the last line counts the steps. What
# the tests write stays in the build folders.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh || exit 1
bash scripts/build.sh || exit 1

# Without a desktop session Qt falls back to a runtime folder of its own in /tmp, which would
# outlast the run.
source scripts/lib/on-exit.sh
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
    export XDG_RUNTIME_DIR
    on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
fi

passed=0
failed=()
step() {
    local name=$1
    shift
    echo "=== $name"
    if "$@"; then
        passed=$((passed + 1))
    else
        failed+=("$name")
        echo "=== FAILED: $name"
    fi
}

step "tests" ctest --test-dir build --output-on-failure --parallel 2

# Each test function again by itself: one that passes only after others have run hides a fault.
step "each test function alone" bash scripts/test-functions-alone.sh build

# Every test again, the widget tests (offscreen) included, built by clang with the sanitizers;
# the same build holds the fuzzer, which needs clang too.
sanitize_build() {
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORDA_SANITIZE=ON \
        -DVORDA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
        cmake --build build-sanitize --parallel
}
step "sanitizer build" sanitize_build
step "tests under sanitizers" ctest --test-dir build-sanitize --output-on-failure --parallel 2

# The alarm prompt's reading of typed times under libFuzzer, for a bounded minute. The seeds are
# only read: what the fuzzer finds goes to the build folder's corpus.
fuzz_typed_times() {
    mkdir -p build-sanitize/corpus
    if build-sanitize/bin/fuzz_timetexts -max_total_time=60 -max_len=64 -timeout=10 \
        build-sanitize/corpus runtime/texts/fuzz/seeds >build-sanitize/fuzz.log 2>&1; then
        tail -n 1 build-sanitize/fuzz.log
    else
        tail -n 60 build-sanitize/fuzz.log
        return 1
    fi
}
step "fuzzing typed times" fuzz_typed_times

# Real windows on a real X server.
step "real windows under Xvfb" bash scripts/xvfb-checks.sh build

# The real programs under a real window manager (openbox): frames, minimising, boxes, closing.
step "under a window manager" bash scripts/check-window-manager.sh build

# Pictures of every window, into the build folder: each README picture is taken and looks sane.
# (Refreshing the README's own pictures is bash scripts/screenshots.sh.)
step "screenshots" bash scripts/screenshots.sh build build/screenshots

# Installing: desktop entries, AppStream file, a staged install and the Debian package.
step "packaging" bash scripts/check-packaging.sh build

# The Windows branches of the sources still compile for Windows.
step "windows sources" bash scripts/check-windows-build.sh build

echo
[ ${#failed[@]} -eq 0 ] || printf 'failed step: %s\n' "${failed[@]}"
echo "steps: $passed passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
