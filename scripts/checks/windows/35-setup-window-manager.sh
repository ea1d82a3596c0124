#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
# The wizard and Horiva under Wine with a window manager (openbox), as a Windows user meets them,
# Horiva's window open beside the wizard. The wizard walked by keys alone, the first Return after
# each box acting: the copy page has a dialog's frame and caption (not a tool window's), no
# button in the taskbar (Windows: an owned window; openbox: a dialog that skips the taskbar) and
# the keyboard: Return starts the copier, not Horiva's prompt; after the box for a failing copier
# closes, the page has the keyboard again and Return acts at once. Then in Horiva the first
# Return after the alarm prompt closed with Return, and after the font chooser, opens the prompt.
# (Wine loses the release of a key whose press closed a box; without a window manager the loss
# does not show: docs/windows.md.)
# Usage: 35-setup-window-manager.sh WINDOWS_BUILD (scripts/checks/windows.sh sets DISPLAY and
# the prefix; openbox runs for this check alone)
set -euo pipefail
# shellcheck source=scripts/lib/run/check.sh
source "$(dirname "$0")/../../lib/run/check.sh"
begin_check "setup under a window manager on windows" "$@"
source scripts/lib/desktop/window-manager.sh
source scripts/lib/programs/alarm.sh
source scripts/lib/programs/wizard.sh
source scripts/windows/lib/wine.sh
source scripts/checks/windows/tools/tools.sh
on_fault 'mkdir -p "$build/screenshots"; import -silent -window root "$build/screenshots/setup-window-manager-failed.png"'

stand_in_install_folder
cp "$(windows_tool "$build" stand-in-copier)" "$drive/install/install.com"
failing_copier=$(windows_tool "$build" stand-in-copier FAIL)

start_openbox "$work/openbox.log"
on_fault '[ ! -s "$work/openbox.log" ] || sed "s/^/openbox: /" "$work/openbox.log"'

LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Horiva.exe" >>"$programs_log" 2>&1 &
horiva=$!
on_exit 'kill "$horiva" 2>/dev/null'
wait_until 60 other_titled_window Horiva >/dev/null || fail "no window titled Horiva"

LC_ALL=es_ES.UTF-8 wine_run "$build/bin/Instalación.exe" >>"$programs_log" 2>&1 &
wizard=$!
on_exit 'kill "$wizard" 2>/dev/null'

# The wizard's window (a page or a box: they share the title) that is not one of $@ and is
# active, once it stands still.
wait_for_active_wizard() {
    local window
    window=$(wait_for_new_window "$wizard_title" "$@") || fail "no new window titled '$wizard_title'"
    wait_active_and_still "$window"
    echo "$window"
}
notepad_open() { xdotool search --onlyvisible --name 'EULA' >/dev/null 2>&1; }

form1=$(wait_for_active_wizard)
xdotool key Return # Siguiente >
wait_until 30 notepad_open || fail "notepad did not open the licence"
notepad=$(xdotool search --onlyvisible --name 'EULA' | head -n 1)
wait_active_and_still "$notepad"
xdotool key alt+F4
wait_until 10 eval '! notepad_open' || fail "Alt+F4 did not close notepad"
question=$(wait_for_active_wizard "$form1")
xdotool key Return # Sí
form2=$(wait_for_active_wizard "$form1" "$question")
xdotool key Return # Siguiente >
form3=$(wait_for_active_wizard "$form1" "$question" "$form2")

# A dialog's frame, as Windows and the window manager see it, without a taskbar button.
frame=$(window_frame "$build" "$wizard_title")
[ "$frame" = "caption 1 dialogframe 1 toolwindow 0 minimize 0 maximize 0 sizing 0 owned 1 appwindow 0" ] ||
    fail "the copy page is not framed as a dialog without a taskbar button: $frame"
expect_prop "$form3" window_type '_NET_WM_WINDOW_TYPE_DIALOG' "the copy page is no dialog"
expect_prop "$form3" net_wm_state '_NET_WM_STATE_SKIP_TASKBAR' "the copy page is in the taskbar"

xdotool key Return # Instalar
wait_until 20 test -f "$drive/Vorda/copiado.txt" || fail "Return on the copy page started no copier"
window_count_is "Alarma de Horiva" 0 || fail "Return on the copy page opened Horiva's prompt"

# After the box for a failing copier, the page has the keyboard again.
cp "$failing_copier" "$drive/install/install.com"
xdotool key Return # Instalar
box=$(wait_for_active_wizard "$form1" "$question" "$form2" "$form3")
xdotool key Return
wait_until 10 eval "! xdotool getwindowname $box >/dev/null 2>&1" || fail "Return left the box open"
wait_active_and_still "$form3"
xdotool key Return # Instalar again: the box again
wait_for_active_wizard "$form1" "$question" "$form2" "$form3" "$box" >/dev/null
xdotool key Return
wait_active_and_still "$form3"
window_count_is "Alarma de Horiva" 0 || fail "a Return on the copy page opened Horiva's prompt"

end_windows_program Instalación.exe "$wizard"

# Horiva: Return opens the prompt, also the first Return after a box closed with Return.
horiva_window=$(other_titled_window Horiva)
activate "$horiva_window"
expect_return_after_boxes "Horiva in front" wait_active_and_still "$horiva_window"
end_windows_program Horiva.exe "$horiva"
echo "setup under a window manager on windows: the copy page a dialog without a taskbar" \
    "button, active when it opens and after its box, Return after each box acts, in the" \
    "wizard and in Horiva"
