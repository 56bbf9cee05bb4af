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
source "$(dirname "$0")/../native.sh"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
E2E_SCREEN_SIZE=1280x1024

help="Instructions for Settings utility"
shown() { e2e_sway_window_shown "$1"; }
gone() { ! e2e_sway_window_shown "$1"; }
client_of() { e2e_sway_client_of "$1"; }
has_keyboard() { e2e_sway_window_focused "$1"; }
# The File menu is a popup, which sway's tree does not list: it is open once
# the main window's corner under its menu bar shows something else.
menu_area() {
  local mx my
  read -r mx my _ < <(e2e_sway_client_of Setup)
  e2e_sway_region_sum $((mx + 8)) $((my + 30)) 150 40
}
menu_closed() { closed_menu=$(menu_area); }
menu_open() { [ "$(menu_area)" != "$closed_menu" ]; }
# KEY_LEFTMETA, KEY_LEFTSHIFT and KEY_Q of the kernel's key codes.
super=125 shift=42 key_q=16

e2e_start_sway
program=$(e2e_sway_runnable "$program")
e2e_start_program "${E2E_SWAY_AS[@]}" env QT_QPA_PLATFORM=wayland "$program"
e2e_native_started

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

e2e_native_hover_rounds "I/O Voltage" "$io_x" "$io_y"

e2e_log "Protocol/Mode opens and stays too, wherever sway puts it"
e2e_native_hover_and_rest "Protocol/Mode" 205 305
e2e_screenshot "$E2E_OUT/protocol-mode.png"
e2e_seat_glide "$bare_x" "$bare_y"
e2e_poll 10 gone "Protocol/Mode" || e2e_fail "leaving did not close \"Protocol/Mode\""

e2e_native_pins "I/O Voltage" "$io_x" "$io_y" "$io_x"
e2e_native_exit_by_menu
echo "PASS waylandsway"
