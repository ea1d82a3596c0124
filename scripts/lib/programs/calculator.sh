# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# The calculator's window: clicks on its keys, and its readout drawn and read as pixels.

source "$(dirname "${BASH_SOURCE[0]}")/places.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/x-windows.sh"

# Puts the pointer on the middle of the key captioned $2 (pi for the letter pi) of the calculator
# window $1.
point_at_calculator_key() {
    point_at_place "$1" "calculator.$2"
}

# Clicks the keys captioned $2... (pi for the letter pi) of the calculator window $1 in turn, each
# at its centre.
click_calculator_keys() {
    local window=$1 key
    shift
    for key in "$@"; do
        click_place "$window" "calculator.$key" || return 1
        sleep 0.1
    done
}

# Whether the readout of calculator window $1 shows a text: drawn in more than one colour.
readout_drawn() {
    local colours
    # shellcheck disable=SC2046 # the place is four words
    colours=$(area_colours "$1" $(place_pixels calculator.readout)) || return 1
    [ "${colours:-0}" -ge 2 ]
}

# The readout's pixels in calculator window $1, as text for comparison.
readout_pixels() {
    local left top width height
    read -r left top width height <<<"$(place_pixels calculator.readout)"
    import -silent -window "$1" -crop "${width}x$height+$left+$top" +repage -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'
}
