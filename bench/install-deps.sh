#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# Installs what only the benchmark needs: the peer programs it compares against (xcalc and xclock
# from x11-apps, galculator), the XCB headers for its timers (DAMAGE, XTEST) and libcanberra's
# PulseAudio back-end, through which the alarm's beeps meet the stand-in sound server that never
# answers. Does nothing when all are there already. The project's own packages (among them dbus,
# faketime and xdotool) come from scripts/install-deps.sh.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/run/packages.sh"
install_packages x11-apps galculator libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev pkg-config \
    libcanberra-pulse
