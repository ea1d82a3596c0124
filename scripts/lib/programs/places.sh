# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Where the programs put what the scripts click, read and measure: the one table of places, in
# the twips the programs' sources lay them out in (left top width height; 15 twips make a pixel
# at 96 dpi, rounded as runtime/widgets/twips.h rounds). A place inside a window is in its client
# area.

declare -A widget_twips=(
    # Calculadora: the window (its place on the screen and its client size), the readout and the
    # pad of 24 buttons, row by row.
    [calculator]="2580 1485 3960 2970"
    [calculator.readout]="120 105 3720 375"
    [calculator.7]="120 600 480 480" [calculator.8]="720 600 480 480"
    [calculator.9]="1320 600 480 480" [calculator.C]="2040 600 480 480"
    [calculator.CE]="2640 600 480 480" [calculator.x^2]="3360 600 480 480"
    [calculator.4]="120 1200 480 480" [calculator.5]="720 1200 480 480"
    [calculator.6]="1320 1200 480 480" [calculator.+]="2040 1200 480 480"
    [calculator.-]="2640 1200 480 480" [calculator.x^3]="3360 1200 480 480"
    [calculator.1]="120 1800 480 480" [calculator.2]="720 1800 480 480"
    [calculator.3]="1320 1800 480 480" [calculator.*]="2040 1800 480 480"
    [calculator./]="2640 1800 480 480" [calculator.1/x]="3360 1800 480 480"
    [calculator.0]="120 2400 480 480" [calculator..]="720 2400 480 480"
    [calculator.pi]="1320 2400 480 480" [calculator.=]="2040 2400 480 480"
    [calculator.%]="2640 2400 480 480" [calculator.x^y]="3360 2400 480 480"
    # Horiva: the background the clock is drawn on, under the menu bar (whose height follows the
    # desktop's font, so the top is counted from the client area's bottom), and the time label
    # on it (from the background's top left corner).
    [alarm.background]="0 0 2010 780"
    [alarm.lblTime]="120 120 1695 435"
    # Instalación: the three buttons along the foot of every page.
    [wizard.Command1]="1080 2760 1095 375"
    [wizard.Command2]="2160 2760 1095 375"
    [wizard.Command3]="3720 2760 1095 375"
)

_twips_to_pixels() {
    echo $((($1 + 7) / 15))
}

# Prints place $1 in pixels: left top width height.
place_pixels() {
    local left top width height
    [ -n "${widget_twips[$1]:-}" ] || { echo "no place named '$1'" >&2; return 1; }
    read -r left top width height <<<"${widget_twips[$1]}"
    echo "$(_twips_to_pixels "$left") $(_twips_to_pixels "$top")" \
        "$(_twips_to_pixels "$width") $(_twips_to_pixels "$height")"
}

# Prints the centre of place $1 in pixels: x y.
place_centre() {
    local left top width height
    [ -n "${widget_twips[$1]:-}" ] || { echo "no place named '$1'" >&2; return 1; }
    read -r left top width height <<<"${widget_twips[$1]}"
    echo "$(_twips_to_pixels $((left + width / 2))) $(_twips_to_pixels $((top + height / 2)))"
}

# Puts the pointer on the centre of place $2 in window $1.
point_at_place() {
    local centre
    centre=$(place_centre "$2") || return 1
    # shellcheck disable=SC2086 # x and y
    xdotool mousemove --window "$1" $centre
}

# Clicks the centre of place $2 in window $1, as a user does.
click_place() {
    point_at_place "$1" "$2" && xdotool click 1
}
