# shellcheck shell=bash
# Runs the checks of one folder of scripts/checks/, for its runner: all of them, or the ones named
# (10-calculator or 10-calculator.sh). Each check gets the build folder as its argument; one that
# fails fails the run, and the others still run. Each says how long it took.

# run_check_folder FOLDER BUILD [CHECK...]
run_check_folder() {
    local folder=$1 build=$2 name check status=0 started
    shift 2
    local checks=()
    for name in "$@"; do
        check=$folder/${name%.sh}.sh
        [ -e "$check" ] || { echo "no check $check" >&2; return 2; }
        checks+=("$check")
    done
    [ ${#checks[@]} -gt 0 ] || checks=("$folder"/*.sh)
    for check in "${checks[@]}"; do
        echo "== $check"
        started=$SECONDS
        if bash "$check" "$build"; then
            echo "== $(basename "$check" .sh): passed in $((SECONDS - started)) s"
        else
            echo "FAILED: $check (after $((SECONDS - started)) s)"
            status=1
        fi
    done
    return $status
}
