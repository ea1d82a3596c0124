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
