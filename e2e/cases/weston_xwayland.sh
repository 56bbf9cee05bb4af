#!/usr/bin/env bash
# Under weston, through XWayland, with the seat's own pointer and keys: a
# popup that the tour or hovering opened takes clicks, and Done closes it,
# rather than the clicks passing to the main window beneath.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../compositors.sh"

popup="Protocol/Mode"
help="Instructions for Settings utility"
shown() { e2e_find_window "$popup" >/dev/null; }

# Succeeds when the program's X server has the pointer over window `id`,
# as it has when the compositor gave that window the pointer.
pointer_over() {
  [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$1" ]
}

# Moves the pointer onto the popup's Done button, checks that the popup
# has it and clicks.
click_done() {
  local id x y w h
  id=$(e2e_find_window "$popup")
  read -r x y w h < <(e2e_window_geometry "$id")
  e2e_move_pointer $((x + w - 35)) $((y + h - 31))
  e2e_poll 5 pointer_over "$id" ||
    e2e_fail "the pointer is on the popup's Done button, but the program's X server has it over window $(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'), not the popup $id"
  xdotool click 1
}

E2E_SCREEN_SIZE=1366x768
e2e_start_x_server
e2e_start_weston_xwayland
e2e_use_seat_input
e2e_start_program "$program"
MAIN_WINDOW=$(e2e_wait_window Setup 30)
e2e_activate_window "$(e2e_wait_window "$help" 30)"

e2e_log "Start opens the tour's first popup, which takes a click on Done"
xdotool key Return
e2e_poll 10 e2e_window_gone "$help" || e2e_fail "Start did not close the help window"
e2e_poll 10 shown || e2e_fail "Start did not open \"$popup\""
e2e_screenshot "$E2E_OUT/tour-popup.png"
click_done
e2e_poll 10 e2e_not shown || e2e_fail "Done did not close \"$popup\" (look: $E2E_OUT/tour-popup.png)"
read -r x _ w _ < <(e2e_window_geometry "$MAIN_WINDOW")
E2E_PHOTO_ROW="$x $w"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: $E2E_OUT/board.png)"

e2e_log "a hover popup takes a click on Done, which closes it"
e2e_pointer_to_board 150 305
e2e_poll 10 shown || e2e_fail "hovering did not open \"$popup\""
e2e_screenshot "$E2E_OUT/hover-popup.png"
click_done
e2e_poll 10 e2e_not shown || e2e_fail "Done did not close \"$popup\" (look: $E2E_OUT/hover-popup.png)"

e2e_exit_program
echo "PASS weston_xwayland"
