# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# A runtime folder of the script's own, where there is no desktop session to give one: without it
# Qt falls back to a folder of its own in /tmp, which would outlast the run.
# use_private_runtime_folder makes it; the folder ends with the script.

source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"

use_private_runtime_folder() {
    [ -z "${XDG_RUNTIME_DIR:-}" ] || return 0
    XDG_RUNTIME_DIR=$(mktemp -d) || return 1
    export XDG_RUNTIME_DIR
    on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
}
