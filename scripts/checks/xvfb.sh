#!/usr/bin/env bash
# Runs the checks in scripts/xvfb-checks/ against one Xvfb server: all of them, or the ones named
# after the build folder (10-calculator or 10-calculator.sh). Each check gets the build folder as
# its argument and DISPLAY set; a check that fails fails the run.
# Usage: scripts/xvfb-checks.sh [build folder, default build] [check...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
checks=()
for name in "$@"; do
    check=scripts/xvfb-checks/${name%.sh}.sh
    [ -e "$check" ] || { echo "no check $check" >&2; exit 2; }
    checks+=("$check")
done
[ ${#checks[@]} -gt 0 ] || checks=(scripts/xvfb-checks/*.sh)
source scripts/lib/xvfb.sh
start_xvfb
status=0
for check in "${checks[@]}"; do
    [ -e "$check" ] || continue
    echo "== $check"
    bash "$check" "$build" || { echo "FAILED: $check"; status=1; }
done
exit $status
