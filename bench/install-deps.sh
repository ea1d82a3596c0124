#!/usr/bin/env bash
# Installs what only the benchmark needs: the peer programs it compares against (xcalc and xclock
# from x11-apps, galculator) and the XCB headers for its map and paint timer. Does nothing when all
# are there already. The project's own packages come from scripts/install-deps.sh.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/packages.sh"
install_packages x11-apps galculator libxcb1-dev libxcb-damage0-dev pkg-config
