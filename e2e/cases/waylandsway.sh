#!/usr/bin/env bash
# Natively on Wayland under sway, with a real pointer and keyboard on its
# seat: the program says once that the compositor places the popups; the
# help window closes when sway closes it; hovering a settings circle opens
# its popup, which sway floats in the middle of the screen, and it stays
# while the pointer rests on the circle; leaving closes it and hovering
# again opens it again; moving into it pins it until the pointer leaves
# it, clicking the circle pins it until Done; File > Exit from the keyboard
# ends the program with exit code 0.
# e2e-main-tree-only
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../sway.sh"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
E2E_SCREEN_SIZE=1280x1024

help="Instructions for Settings utility"
shown() { e2e_sway_window_shown "$1"; }
gone() { ! e2e_sway_window_shown "$1"; }
# KEY_LEFTALT, KEY_F, KEY_E, KEY_LEFTMETA, KEY_LEFTSHIFT and KEY_Q of the
# kernel's key codes.
alt=56 key_f=33 key_e=18 super=125 shift=42 key_q=16

e2e_start_sway
program=$(e2e_sway_runnable "$program")
e2e_start_program "${E2E_SWAY_AS[@]}" env QT_QPA_PLATFORM=wayland "$program"
e2e_poll 30 shown Setup || e2e_fail "no main window (log: $E2E_LOG)"
e2e_poll 30 shown "$help" || e2e_fail "no help window"
[ "$(grep -c compositor "$E2E_LOG")" -eq 1 ] ||
  e2e_fail "the native run did not say once that the compositor places the popups (log: $E2E_LOG)"

e2e_log "sway's binding for closing a window closes the help window"
e2e_poll 10 e2e_sway_window_focused "$help" || e2e_fail "the help window did not get the keyboard"
e2e_seat_keys "$super" "$shift" "$key_q"
e2e_poll 10 gone "$help" || e2e_fail "the help window did not close when sway closed it"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: $E2E_OUT/board.png)"
e2e_log "photograph at $PHOTO_X,$PHOTO_Y"

# I/O Voltage's circle lies at 337, 252, 20 x 33 on the picture panel, just
# right of the popup that sway floats in the middle of the screen: the
# pointer resting on it stays off the popup.
io_x=347 io_y=268
# A bare place left of the photograph, on the main window.
bare_x=$((PHOTO_X - 150)) bare_y=$((PHOTO_Y + 200))
e2e_seat_glide "$bare_x" "$bare_y"

# Hovers the circle of `popup` at `x`, `y` on the picture panel and checks
# that its popup opens and stays while the pointer rests there.
hover_and_rest() {
  local popup=$1 x=$((PHOTO_X + $2)) y=$((PHOTO_Y + $3))
  e2e_seat_glide "$x" "$y"
  e2e_poll 10 shown "$popup" || e2e_fail "hovering did not open \"$popup\""
  e2e_stays 2 shown "$popup" || e2e_fail "\"$popup\" closed while the pointer rested on its circle"
}

for round in 1 2; do
  e2e_log "round $round: hover opens I/O Voltage, which stays; leaving closes it"
  hover_and_rest "I/O Voltage" "$io_x" "$io_y"
  e2e_seat_glide "$bare_x" "$bare_y"
  e2e_poll 10 gone "I/O Voltage" || e2e_fail "leaving the circle did not close \"I/O Voltage\""
done
e2e_screenshot "$E2E_OUT/after-rounds.png"

e2e_log "Protocol/Mode opens and stays too, wherever sway puts it"
hover_and_rest "Protocol/Mode" 205 305
e2e_screenshot "$E2E_OUT/protocol-mode.png"
e2e_seat_glide "$bare_x" "$bare_y"
e2e_poll 10 gone "Protocol/Mode" || e2e_fail "leaving did not close \"Protocol/Mode\""

e2e_log "moving into the popup pins it until the pointer leaves it"
hover_and_rest "I/O Voltage" "$io_x" "$io_y"
read -r cx cy cw ch < <(e2e_sway_client_of "I/O Voltage")
e2e_seat_glide $((cx + cw / 2)) $((cy + 20))
e2e_stays 1 shown "I/O Voltage" || e2e_fail "moving into the popup closed it"
e2e_seat_glide "$bare_x" "$bare_y"
e2e_poll 10 gone "I/O Voltage" || e2e_fail "leaving the pinned popup did not close it"

e2e_log "clicking the circle pins the popup until Done"
hover_and_rest "I/O Voltage" "$io_x" "$io_y"
e2e_seat click
e2e_seat_glide "$bare_x" "$bare_y"
e2e_stays 1 shown "I/O Voltage" || e2e_fail "a clicked circle's popup closed when the pointer left"
e2e_screenshot "$E2E_OUT/pinned.png"
read -r cx cy cw ch < <(e2e_sway_client_of "I/O Voltage")
# Done sits at the right of the button row, 44 pixels above the client bottom.
e2e_seat_click $((cx + cw - 35)) $((cy + ch - 32))
e2e_poll 10 gone "I/O Voltage" || e2e_fail "Done did not close the popup"

e2e_log "File > Exit from the keyboard ends the program"
e2e_poll 10 e2e_sway_window_focused Setup || e2e_fail "the main window did not get the keyboard back"
# The File menu is a popup, which sway's tree does not list: it is open once
# the main window's corner under its menu bar shows something else. E goes
# to the menu only once the menu is there to take it.
read -r mx my _ < <(e2e_sway_client_of Setup)
closed=$(e2e_sway_region_sum $((mx + 8)) $((my + 30)) 150 40)
menu_open() { [ "$(e2e_sway_region_sum $((mx + 8)) $((my + 30)) 150 40)" != "$closed" ]; }
e2e_seat_keys "$alt" "$key_f"
e2e_poll 10 menu_open || e2e_fail "Alt+F did not open the File menu"
e2e_seat_keys "$key_e"
e2e_poll 30 e2e_not e2e_program_running || e2e_fail "File > Exit did not end the program"
e2e_check_program_ended
echo "PASS waylandsway"
