#!/usr/bin/env bash
# Esc dismisses a popup without the pointer: one pinned from the menu (its
# check mark goes and the keyboard returns to the main window), one opened
# by hovering, and one opened by hovering while the keyboard stayed with
# the main window.
set -euo pipefail
source "$(dirname "$0")/../atspi.sh"
e2e_atspi_session "$@"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../atspi.sh"

popup="Protocol/Mode"
popup_shown() { e2e_find_window "$popup" >/dev/null; }
menu_check_is() { [ "$(e2e_atspi checked Settings "$popup")" = "$1" ]; }

e2e_start_display
e2e_start_atspi
e2e_start_program_and_close_help "$program"

e2e_log "pin the popup from the Settings menu, then press Esc"
e2e_menu_keys alt+s Return
e2e_poll 10 popup_shown || e2e_fail "Settings > $popup did not open its popup"
e2e_poll 10 menu_check_is checked || e2e_fail "the menu entry is not checked while the popup is pinned"
xdotool key Escape
e2e_poll 10 e2e_not popup_shown || e2e_fail "Esc did not close the pinned popup"
e2e_poll 10 menu_check_is unchecked || e2e_fail "the menu entry kept its check after Esc"
e2e_poll 10 e2e_main_window_focused || e2e_fail "the keyboard did not return to the main window"

e2e_log "open it by hovering, then press Esc with the pointer still on the circle"
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown || e2e_fail "hovering did not open the popup"
xdotool key Escape
e2e_poll 10 e2e_not popup_shown || e2e_fail "Esc did not close the popup opened by hovering"
e2e_stays 2 e2e_not popup_shown || e2e_fail "the popup came back while the pointer rested on the circle"
menu_check_is unchecked || e2e_fail "a popup closed by Esc left its menu entry checked"

e2e_log "open it by hovering with the keyboard in the main window, then press Esc"
e2e_move_pointer 1 1
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown || e2e_fail "hovering again did not open the popup"
e2e_focus_main_window
popup_shown || e2e_fail "giving the main window the keyboard closed the popup"
e2e_screenshot "$E2E_OUT/hover-unfocused.png"
xdotool key Escape
e2e_poll 10 e2e_not popup_shown || e2e_fail "Esc in the main window did not close the popup opened by hovering"

e2e_move_pointer 1 1
e2e_exit_program
echo "PASS escape"
