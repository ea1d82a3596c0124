# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# shellcheck shell=bash
# Horiva's window: where its background and time label are, setting an alarm as a user does,
# and waiting for its clock to tick.

source "$(dirname "${BASH_SOURCE[0]}")/places.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/x-windows.sh"

# Prints the top of Horiva's background in window $1's client area: it lies under the menu bar,
# whose height follows the desktop's font.
_alarm_background_top() {
    local client_height height
    client_height=$(xwininfo -id "$1" | sed -n 's/^ *Height: //p')
    read -r _ _ _ height <<<"$(place_pixels alarm.background)"
    echo $((client_height - height))
}

# Clicks the background of Horiva's window $1 near its bottom right corner, clear of the time
# label, as a user opening the alarm prompt does.
click_alarm_background() {
    local top left width height
    top=$(_alarm_background_top "$1")
    read -r left _ width height <<<"$(place_pixels alarm.background)"
    xdotool mousemove --window "$1" $((left + width - 6)) $((top + height - 5)) click 1
}

# Prints where Horiva's time label lies in window $1's client area, in pixels: left top width
# height.
alarm_label_pixels() {
    local top left label_top width height
    top=$(_alarm_background_top "$1")
    read -r left label_top width height <<<"$(place_pixels alarm.lblTime)"
    echo "$left $((top + label_top)) $width $height"
}

# A digest of what Horiva's time label in window $1 shows.
alarm_label_digest() {
    local left top width height
    read -r left top width height <<<"$(alarm_label_pixels "$1")"
    import -silent -window "$1" -crop "${width}x$height+$left+$top" +repage -depth 8 rgb:- 2>/dev/null \
        | md5sum | cut -d' ' -f1
}

# Whether Horiva's time label in window $1 shows a time: drawn in more than one colour.
alarm_label_drawn() {
    local colours
    # shellcheck disable=SC2046 # the place is four words
    colours=$(area_colours "$1" $(alarm_label_pixels "$1")) || return 1
    [ "${colours:-0}" -ge 2 ]
}

_seen_label_digests=
_label_shows_another() {
    local digest
    digest=$(alarm_label_digest "$1") || return 1
    [[ $_seen_label_digests == *" $digest "* ]] || _seen_label_digests+=" $digest "
    [ "$(wc -w <<<"$_seen_label_digests")" -gt "$2" ]
}

# Waits up to $2 seconds until Horiva's time label in window $1 has shown $3 times it had not
# shown when this was called: the clock has ticked on that often. Pass the time a fake clock
# needs for it.
wait_for_new_times() {
    _seen_label_digests=" $(alarm_label_digest "$1") "
    wait_until "$2" _label_shows_another "$1" "$3" && return 0
    echo "Horiva's clock showed $(($(wc -w <<<"$_seen_label_digests") - 1)) new times in $2 s," \
        "not $3" >&2
    return 1
}

# Sets an alarm at $2 (typed as a user types it) in Horiva's window $1, as a user does: a click
# on the background opens the prompt, the time is typed there, and Return closes it.
set_alarm() {
    local prompt
    click_alarm_background "$1"
    prompt=$(wait_for_window "Alarma de Horiva" 20) || {
        echo "a click on Horiva's background opened no prompt" >&2
        return 1
    }
    xdotool windowfocus --sync "$prompt"
    xdotool type --delay 50 "$2"
    xdotool key Return
    wait_for_window_count "Alarma de Horiva" 0 >/dev/null || {
        echo "the alarm prompt stayed open after $2 and Return" >&2
        return 1
    }
}

# Every Return acts, also the first after a box closed with Return: Return in Horiva's window in
# front ($1 says when that is) opens the prompt; after the prompt closed with Return (a time
# twelve hours away, never reached) and after the font chooser closed with Return, Return opens
# the prompt again. Keys go to the window in front. Under a window manager, the command given
# after $1 waits for Horiva's window to be in front again once a box has closed.
expect_return_after_boxes() {
    local first=$1 later
    shift
    _prompt_opens_on_return "$first"
    later=$(date -d '+12 hours' +%H:%M)
    xdotool key ctrl+a
    xdotool type --delay 50 "$later"
    xdotool key Return
    wait_for_window_count "Alarma de Horiva" 0 >/dev/null || fail "$later and Return left the prompt"
    "${@:-true}"
    _prompt_opens_on_return "after the prompt closed with Return"
    xdotool key Escape
    wait_for_window_count "Alarma de Horiva" 0 >/dev/null || fail "Escape left the prompt open"
    "${@:-true}"
    xdotool key alt+f
    wait_for_window Fuente 20 >/dev/null || fail "Alt+F opened no font chooser"
    xdotool key Return
    wait_for_window_count Fuente 0 >/dev/null || fail "Return left the font chooser open"
    "${@:-true}"
    _prompt_opens_on_return "after the font chooser closed with Return"
    xdotool key Escape
    wait_for_window_count "Alarma de Horiva" 0 >/dev/null || fail "Escape left the prompt open"
}

_prompt_opens_on_return() {
    xdotool key Return
    wait_for_window "Alarma de Horiva" 10 >/dev/null || fail "$1: Return opened no prompt"
}
