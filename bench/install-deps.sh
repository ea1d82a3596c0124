#!/usr/bin/env bash
# Installs what only the benchmark needs: the peer programs it compares against (xcalc and xclock
# from x11-apps, galculator) and the XCB headers for its map and paint timer. Does nothing when all
# are there already. The project's own packages come from scripts/install-deps.sh.
set -euo pipefail

packages=(x11-apps galculator libxcb1-dev libxcb-damage0-dev pkg-config)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
