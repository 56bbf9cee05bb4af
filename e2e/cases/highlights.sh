#!/usr/bin/env bash
# Hovering a circle opens its popup and lights it; leaving onto the picture
# closes it; moving into the popup pins it until the pointer leaves the
# popup; clicking the circle pins it until Done.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

popup="Protocol/Mode"
# The yellow circle over the jumper row lies at 126, 292, 100 × 26 on the
# picture panel; its ring peaks at x = 219 on its middle row.
ring_x=219 ring_y=304
bright() { e2e_pixel_near $((PHOTO_X + ring_x)) $((PHOTO_Y + ring_y)) 255 255 255; }
popup_shown() { e2e_find_window "$popup" >/dev/null; }

e2e_start_display
e2e_start_program_and_close_help "$program"

e2e_log "hover opens the popup and lights the circle"
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown || e2e_fail "hovering did not open \"$popup\""
e2e_poll 10 bright || e2e_fail "the circle did not take its bright look"
e2e_screenshot "$E2E_OUT/hover.png"

e2e_log "leaving onto the picture closes it"
e2e_pointer_to_board 60 160
e2e_poll 10 e2e_not popup_shown ||
  e2e_fail "leaving the circle did not close the popup"
e2e_poll 10 e2e_not bright ||
  e2e_fail "the circle kept its bright look"

e2e_log "moving into the popup pins it until the pointer leaves the popup"
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown || e2e_fail "hovering again did not show the popup"
read -r px py pw ph < <(e2e_client_of "$popup")
e2e_move_pointer $((px + pw / 2)) $((py + 20))
e2e_stays 1 popup_shown || e2e_fail "moving into the popup closed it"
e2e_move_pointer $((px + pw / 2)) $((py + ph - 30))   # over the buttons
e2e_stays 1 popup_shown || e2e_fail "moving onto the popup's buttons closed it"
e2e_move_pointer 900 120
e2e_poll 10 e2e_not popup_shown ||
  e2e_fail "leaving the popup did not close it"

e2e_log "clicking the circle pins the popup until Done"
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown || e2e_fail "hovering did not show the popup"
xdotool click 1
e2e_pointer_to_board 60 160
e2e_stays 1 popup_shown || e2e_fail "a clicked circle's popup closed when the pointer left"
read -r px py pw ph < <(e2e_client_of "$popup")
e2e_move_pointer $((px + pw / 2)) $((py + 20))
e2e_move_pointer 900 120
e2e_stays 1 popup_shown || e2e_fail "a clicked circle's popup closed when the pointer left the popup"
e2e_screenshot "$E2E_OUT/pinned.png"
# Done sits at the right of the button row, 44 pixels above the client bottom.
e2e_click $((px + pw - 35)) $((py + ph - 32))
e2e_poll 10 e2e_not popup_shown ||
  e2e_fail "Done did not close the popup"
e2e_exit_program
echo "PASS highlights"
