# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The frame of every numbered check in scripts/checks/*/ (and of the scripts that take pictures):
#
#   set -euo pipefail
#   # shellcheck source=scripts/lib/run/check.sh
#   source "$(dirname "$0")/../../lib/run/check.sh"
#   begin_check NAME "$@"
#   source scripts/lib/programs/calculator.sh     # and the other helpers the check uses
#
# Sourcing it brings what every check uses: fail and complain (fail.sh), on_exit, wait_until,
# waiting for a program to end (processes.sh) and the windows on the X server (x-windows.sh).
# begin_check NAME [BUILD] goes to the project folder and sets
#   check_name     NAME, which leads every fault the check reports
#   build          the build folder, BUILD (build when not given)
#   work           a scratch folder of the check's own, removed when the check ends
#   programs_log   a file in it for the programs' error output, shown should the check fail
# start_program starts one of the build's programs, ended with the check.

source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/x-windows.sh"

_project_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

begin_check() {
    # shellcheck disable=SC2034 # fail and complain read it
    check_name=$1
    build=${2:-build}
    cd "$_project_folder" || exit
    work=$(mktemp -d)
    on_exit 'rm -rf "$work"'
    programs_log=$work/programs.log
    : >"$programs_log"
    on_fault '[ ! -s "$programs_log" ] || cat "$programs_log"'
}

# start_program PROGRAM [VAR=VALUE...]: starts the build's PROGRAM (Calculator, Horiva or
# Instalación) in the background on a Spanish desktop, as its windows were laid out for, with
# the environment given after it (which wins), its error output added to programs_log. Sets
# started to its process id; the program is ended with the check.
start_program() {
    local program=$1
    shift
    env LANG=es_ES.UTF-8 LC_ALL= "$@" "$build/bin/$program" 2>>"$programs_log" &
    started=$!
    on_exit "kill $started 2>/dev/null"
}
