#!/usr/bin/env bash
# A pinned popup stays above its main window only: File > Export Fitting
# Sheet as PDF opens its save dialog above the pinned I/O Voltage popup, in
# the window manager's stacking order and on the screen.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

popup="I/O Voltage"
dialog="Export Fitting Sheet as PDF"

# Prints the position of window `id` in the window manager's stacking
# order, bottom first.
stacking_rank() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
    awk -v id="$(printf '0x%x' "$1")" 'tolower($1) == tolower(id) { print NR; found = 1 } END { exit !found }'
}

e2e_start_display
e2e_start_program_and_close_help "$program"

e2e_log "pin the I/O Voltage popup"
e2e_pointer_to_board 347 268
e2e_poll 10 e2e_find_window "$popup" >/dev/null || e2e_fail "hovering did not open \"$popup\""
xdotool click 1
e2e_move_pointer 5 120
e2e_stays 0.5 e2e_find_window "$popup" >/dev/null || e2e_fail "the clicked circle's popup is not pinned"
popup_id=$(e2e_find_window "$popup")

e2e_log "File > Export Fitting Sheet as PDF"
e2e_menu_keys alt+f t
dialog_id=$(e2e_wait_window "$dialog" 20)
e2e_poll 10 e2e_frame_extents "$dialog_id" >/dev/null || e2e_fail "the save dialog got no frame"
e2e_screenshot "$E2E_OUT/dialog.png"
popup_rank=$(stacking_rank "$popup_id") || e2e_fail "the popup is not in the stacking order"
dialog_rank=$(stacking_rank "$dialog_id") || e2e_fail "the dialog is not in the stacking order"
((dialog_rank > popup_rank)) ||
  e2e_fail "the pinned popup (place $popup_rank) stands above the save dialog (place $dialog_rank)"
e2e_find_window "$popup" >/dev/null || e2e_fail "the pinned popup closed when the dialog opened"

e2e_log "the dialog's Cancel"
xdotool key Escape
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "Esc did not close the save dialog"
e2e_exit_program
echo "PASS popupdialog"
