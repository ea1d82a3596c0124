# shellcheck shell=bash
# Horiva's window under Xvfb. Source it after scripts/lib/xvfb.sh.

source "$(dirname "${BASH_SOURCE[0]}")/places.sh"

# Clicks the background of Horiva's window $1 near its bottom right corner, clear of the time
# label, as a user opening the alarm prompt does.
click_alarm_background() {
    local client_height left width
    client_height=$(xwininfo -id "$1" | sed -n 's/^ *Height: //p')
    read -r left _ width _ <<<"$(place_pixels alarm.background)"
    xdotool mousemove --window "$1" $((left + width - 6)) $((client_height - 5)) click 1
}
