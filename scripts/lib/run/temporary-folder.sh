# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# A temporary folder of the test command's own (TMPDIR), where the tests and checks make their
# scratch files and folders (QTemporaryDir, mktemp, Python's tempfile, Qt's fall-back runtime
# folder): whatever a run leaves behind is found there by name, whatever the name, and nobody
# else's files in /tmp are ever taken for it. use_private_temporary_folder makes it; the folder
# ends with the script.

source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"

use_private_temporary_folder() {
    _temporary_folder=$(mktemp -d) || return 1
    export TMPDIR=$_temporary_folder
    on_exit 'rm -rf "$_temporary_folder"'
}

# Fails, naming each entry, when anything is left in the temporary folder.
nothing_left_in_temporary_folder() {
    local left
    left=$(cd "$_temporary_folder" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)
    if [ -n "$left" ]; then
        echo "left behind in the temporary folder (TMPDIR):" >&2
        sed 's/^/  /' <<<"$left" >&2
        return 1
    fi
    echo "nothing left behind"
}
