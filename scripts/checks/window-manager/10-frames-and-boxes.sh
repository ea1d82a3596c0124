#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The real programs under a real window manager (openbox on an Xvfb of their own), for what only
# a window manager shows: the calculator's frame at its fixed place and of its fixed size;
# Horiva's caption while minimised, following the minute of a fake clock, and its alarm raised
# while minimised; message boxes modal, centred on their window, with Spanish buttons (read
# through the accessibility bus); the wizard's copy page a tool window; each program ended by
# its frame's close button with status 0.
# Usage: 10-frames-and-boxes.sh BUILD_FOLDER (scripts/checks/window-manager.sh runs it).
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "window manager" "$@"
source scripts/lib/desktop/window-manager.sh
source scripts/lib/desktop/fake-clock.sh
source scripts/lib/programs/calculator.sh
source scripts/lib/programs/alarm.sh
source scripts/lib/programs/wizard.sh

start_window_manager
# Message boxes' buttons are read over the accessibility bus, which the programs find as they
# start.
start_accessibility_bus
# The tools read titles in UTF-8.
export LANG=C.UTF-8 LC_ALL=

echo "-- Calculadora"
start_program Calculator
calculator=$started
window=$(wait_for_new_window Calculadora) || fail "no window titled Calculadora"
wait_managed "$window" Calculadora
read -r place_x place_y width height <<<"$(place_pixels calculator)"
# The frame is where the window was placed: the program moves it there once the window manager
# has framed it, and a request sent before then loses to that move.
wait_until 20 frame_at "$window" "$place_x" "$place_y" \
    || complain "the frame is at $(frame_text "$window"), not $place_x, $place_y"
wait_active_and_still "$window"
extents=$(prop "$window" frame_extents)
read -r left right top bottom <<<"$extents"
eval "$(xwindow geometry "$window")"
# The client area sits inside the frame, by the extents.
[ "$CLIENT_X,$CLIENT_Y" = "$((place_x + left)),$((place_y + top))" ] \
    || complain "the client is at $CLIENT_X, $CLIENT_Y inside a frame of extents $extents"
[ "$CLIENT_WIDTH x $CLIENT_HEIGHT" = "$width x $height" ] \
    || complain "the client area is $CLIENT_WIDTH x $CLIENT_HEIGHT"
[ "$FRAME_WIDTH x $FRAME_HEIGHT" = "$((width + left + right)) x $((height + top + bottom))" ] \
    || complain "the frame is $FRAME_WIDTH x $FRAME_HEIGHT for extents $extents"
# What the window manager lets a user do with the frame: move, minimise, close; neither resize
# nor maximise. Openbox keeps a minimise button whatever a program asks, so the buttons asked
# for are read from the program's own request.
expect_actions "$window" "the calculator's frame" "MOVE MINIMIZE CLOSE" \
    "RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT"
expect_decorations "$window" "the calculator's frame" "title minimise" maximise

# Resize requests: one from a program, with a new place too (the window manager handles both at
# once, so once the frame has moved the size has been decided); then the user's drags, of the
# frame's bottom-right corner and with Alt and the right button, followed by a move back, sent
# once the window manager has let go of the pointer, which shows that the drags before it have
# been handled.
request_frame_at "$window" 300 200 400 300
eval "$(xwindow geometry "$window")"
[ "$CLIENT_WIDTH x $CLIENT_HEIGHT" = "$width x $height" ] \
    || complain "a resize request made the client area $CLIENT_WIDTH x $CLIENT_HEIGHT"
corner_x=$((FRAME_X + FRAME_WIDTH - 1)) corner_y=$((FRAME_Y + FRAME_HEIGHT - 1))
# The drags go at a hand's pace: the window manager takes the pointer only once it sees the press.
xdotool mousemove "$corner_x" "$corner_y" sleep 0.2 mousedown 1 sleep 0.2 \
    mousemove $((corner_x + 40)) $((corner_y + 30)) sleep 0.2 \
    mousemove $((corner_x + 80)) $((corner_y + 60)) sleep 0.2 mouseup 1
wait_input_free
xdotool mousemove $((CLIENT_X + 200)) $((CLIENT_Y + 150)) sleep 0.2 keydown alt sleep 0.2 \
    mousedown 3 sleep 0.2 mousemove $((CLIENT_X + 240)) $((CLIENT_Y + 180)) sleep 0.2 \
    mousemove $((CLIENT_X + 280)) $((CLIENT_Y + 210)) sleep 0.2 mouseup 3 keyup alt
wait_input_free
request_frame_at "$window" "$place_x" "$place_y"
eval "$(xwindow geometry "$window")"
[ "$CLIENT_WIDTH x $CLIENT_HEIGHT" = "$width x $height" ] \
    || complain "dragging the frame made the client area $CLIENT_WIDTH x $CLIENT_HEIGHT"

# 8 / 0 =: the division message over the calculator.
click_calculator_keys "$window" 8 / 0 =
box=$(wait_for_new_window Calculadora "$window") || fail "8 / 0 = showed no message"
check_box "$box" "the division message" "$calculator" "$window" Aceptar
answer_box "$box" Return

click_close_button "$window"
expect_ended "$calculator" "Calculadora, closed by its frame's close button,"

echo "-- Horiva"
# A fake clock that stands still at the time written in $work/clock until it is written again;
# the timers run on the real monotonic clock, so the program ticks as usual.
settable_clock_env "$work/clock" || fail "no fake clock"
set_clock() {
    echo "2026-12-13 $1" >"$work/clock.new"
    mv "$work/clock.new" "$work/clock"
}
set_clock 12:59:30
start_program Horiva "${settable_clock[@]}"
horiva=$started
on_exit 'remove_fake_clock_leftovers "$horiva"'
window=$(wait_for_new_window Horiva) || fail "no window titled Horiva"
wait_managed "$window" Horiva
wait_active_and_still "$window"
# A click on the background, below the time, opens the prompt.
click_alarm_background "$window"
prompt=$(wait_for_new_window "Alarma de Horiva") || fail "a background click opened no prompt"
check_box "$prompt" "the alarm prompt" "$horiva" "$window" Aceptar Cancelar
activate "$prompt"
xdotool type --delay 50 "no es hora"
xdotool key Return
box=$(wait_for_new_window Horiva "$window") || fail "a time that does not read showed no message"
check_box "$box" "the message on a time that does not read" "$horiva" "$window" Aceptar
answer_box "$box" Return

# Minimised: the short time in the caption at once, the next minute when the clock gets there;
# restored: "Horiva".
minimise "$window"
expect_prop "$window" wm_state '^Iconic$' "Horiva was not minimised"
expect_prop "$window" net_wm_state '_NET_WM_STATE_HIDDEN' "minimised Horiva is not hidden"
expect_prop "$window" title '^12:59$' "the minimised caption does not show the time"
set_clock 13:00:05
expect_prop "$window" title '^13:00$' "the minimised caption does not follow the minute"
restore "$window"
expect_prop "$window" wm_state '^Normal$' "Horiva was not restored"
expect_prop "$window" title '^Horiva$' "the restored caption is not Horiva"

# An alarm a minute ahead, raised while minimised: its box comes up on top of every window, and
# the minimised window asks for attention.
set_alarm "$window" 13:01 || fail "the alarm at 13:01 could not be set"
minimise "$window"
expect_prop "$window" wm_state '^Iconic$' "Horiva was not minimised a second time"
expect_prop "$window" title '^13:00$' "the minimised caption does not show the time"
set_clock 13:01:00
box=$(wait_for_new_window Alarma) || fail "the alarm was not raised while minimised"
wait_managed "$box" "the alarm's box"
expect_prop "$box" net_wm_state '_NET_WM_STATE_MODAL' "the alarm's box is not modal"
expect_same_icon "$box" "$window" "the alarm's box"
is_on_top() { [ "$(xwindow stacking | tail -n 1)" = "$1" ]; }
wait_until 20 is_on_top "$box" \
    || complain "the alarm's box is not on top: $(xwindow stacking | paste -sd ' ')"
wait_until 20 buttons_are "$horiva" Alarma Aceptar \
    || complain "the alarm's box has the buttons '$(box_buttons "$horiva" Alarma)', not 'Aceptar'"
# Urgent: the urgency hint, or the window manager's mark for a window that asks for attention.
is_urgent() {
    prop_matches "$1" urgent '^yes$' || prop_matches "$1" net_wm_state DEMANDS_ATTENTION
}
wait_until 20 is_urgent "$window" || complain "Horiva is not marked urgent while its alarm is up" \
    "(WM_HINTS urgency '$(prop "$window" urgent)', _NET_WM_STATE '$(prop "$window" net_wm_state)')"
answer_box "$box" Return

restore "$window"
expect_prop "$window" wm_state '^Normal$' "Horiva was not restored after its alarm"
click_close_button "$window"
expect_ended "$horiva" "Horiva, closed by its frame's close button,"

echo "-- Instalación"
make_wine_fixture "$work/setup"
drive="$work/setup/prefix/dosdevices/c:"
title=$wizard_title
start_wizard() {
    start_program Instalación "${wizard_env[@]}" LANG=es_ES.UTF-8
    wizard=$started
}

start_wizard
form1=$(wait_for_new_window "$title") || fail "no welcome page"
wait_managed "$form1" "the welcome page"
wait_still "$form1"
click_wizard_button "$form1" 2
question=$(wait_for_new_window "$title" "$form1") || fail "no licence question"
check_box "$question" "the licence question" "$wizard" "$form1" Sí No
answer_box "$question" Return
form2=$(wait_for_new_window "$title" "$form1") || fail "no agreement page"
wait_managed "$form2" "the agreement page"
wait_still "$form2"
click_wizard_button "$form2" 2
form3=$(wait_for_new_window "$title" "$form2") || fail "no copy page"
wait_managed "$form3" "the copy page"
wait_still "$form3"
expect_prop "$form3" window_type '_NET_WM_WINDOW_TYPE_UTILITY' "the copy page is not a tool window"
expect_actions "$form3" "the copy page's frame" "MOVE CLOSE" "RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT"
expect_decorations "$form3" "the copy page's frame" title "minimise maximise"

# A copier that cannot start: the warning, over the copy page.
mv "$drive/install/install.com" "$drive/install/install.bak"
click_wizard_button "$form3" 2
warning=$(wait_for_new_window "$title" "$form3") || fail "a missing copier was not reported"
check_box "$warning" "the warning on a missing copier" "$wizard" "$form3" Aceptar
answer_box "$warning" Return

click_close_button "$form3"
expect_ended "$wizard" "the wizard, closed by the copy page's close button,"

start_wizard
form1=$(wait_for_new_window "$title") || fail "no welcome page the second time"
wait_managed "$form1" "the welcome page"
wait_still "$form1"
click_close_button "$form1"
expect_ended "$wizard" "the wizard, closed by the welcome page's close button,"

end_if_complained
echo "window manager: frames, minimised caption, alarm, boxes and close buttons as expected"
