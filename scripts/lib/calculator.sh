# shellcheck shell=bash
# The calculator's window under Xvfb. Source it after scripts/lib/xvfb.sh.

# Where each key sits on the pad: its column and row, counted from 0.
declare -A calculator_key_places=(
    [7]="0 0" [8]="1 0" [9]="2 0" [C]="3 0" [CE]="4 0" [x^2]="5 0"
    [4]="0 1" [5]="1 1" [6]="2 1" [+]="3 1" [-]="4 1" [x^3]="5 1"
    [1]="0 2" [2]="1 2" [3]="2 2" ['*']="3 2" [/]="4 2" [1/x]="5 2"
    [0]="0 3" [.]="1 3" [pi]="2 3" [=]="3 3" [%]="4 3" [x^y]="5 3"
)

# Puts the pointer on the middle of the key captioned $2 (pi for the letter pi) of the calculator
# window $1.
point_at_calculator_key() {
    local window=$1 key=$2 column row
    local columns=(24 64 104 152 192 240) rows=(56 96 136 176)
    [ -n "${calculator_key_places[$key]:-}" ] || { echo "no calculator key '$key'" >&2; return 1; }
    read -r column row <<<"${calculator_key_places[$key]}"
    xdotool mousemove --window "$window" "${columns[$column]}" "${rows[$row]}"
}

# Clicks the keys captioned $2... of the calculator window $1 in turn.
click_calculator_keys() {
    local window=$1 key
    shift
    for key in "$@"; do
        point_at_calculator_key "$window" "$key" || return 1
        xdotool click 1
        sleep 0.1
    done
}
