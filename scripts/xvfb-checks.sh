#!/usr/bin/env bash
# Runs every check in scripts/xvfb-checks/ against one Xvfb server. Each check gets the build
# folder as its argument and DISPLAY set; a check that fails fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/lib/xvfb.sh
start_xvfb
status=0
for check in scripts/xvfb-checks/*.sh; do
    [ -e "$check" ] || continue
    echo "== $check"
    bash "$check" "$build" || { echo "FAILED: $check"; status=1; }
done
exit $status
