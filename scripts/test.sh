#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and widget tests (offscreen),
# the same core tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the checks
# that need a real X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel 2

# The logic and text services again, built with the sanitizers.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORDA_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-sanitize --parallel --target core_tests
ctest --test-dir build-sanitize --output-on-failure --parallel 2 -L core

# Real windows on a real X server.
bash scripts/xvfb-checks.sh build

# The alarm prompt's reading of typed times under libFuzzer with the sanitizers, for a bounded
# minute. The seeds are only read: what the fuzzer finds goes to the build folder's corpus.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORDA_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel --target fuzz_timetexts
mkdir -p build-fuzz/corpus
build-fuzz/bin/fuzz_timetexts -max_total_time=60 -max_len=64 -timeout=10 \
    build-fuzz/corpus runtime/fuzz/seeds
