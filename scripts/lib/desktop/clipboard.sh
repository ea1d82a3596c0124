# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The X clipboard and primary selection, read and offered as another program does (xclip).

source "$(dirname "${BASH_SOURCE[0]}")/../run/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../run/wait.sh"

# What the selection $1 (clipboard, the default, or primary) holds; nothing when no one offers it.
clipboard() {
    xclip -selection "${1:-clipboard}" -o 2>/dev/null || true
}

# Whether the clipboard holds exactly $1.
clipboard_holds() {
    [ "$(clipboard)" = "$1" ]
}

# Puts $1 on the clipboard as another program would, and waits until it is there. The offer
# stands until another program takes the clipboard, or the script ends.
offer_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    on_exit "kill $! 2>/dev/null"
    wait_until 10 clipboard_holds "$1" || fail "xclip did not take the clipboard"
}
