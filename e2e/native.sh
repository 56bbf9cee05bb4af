# What the native Wayland cases check alike, in the words of the compositor
# each runs under. Sourced after lib.sh and the compositor's harness; the
# case defines:
#   shown TITLE, gone TITLE   whether the window titled TITLE is on screen
#   client_of TITLE           "x y width height" of its client area
#   has_keyboard TITLE        whether it has the keyboard
#   menu_open                 whether the main window's File menu is open
#   menu_closed               (if need be) notes how the screen looks with the
#                             menu closed, for menu_open to compare with
# and sets help, the help window's title.

# KEY_LEFTALT, KEY_F and KEY_E of the kernel's key codes.
E2E_KEY_ALT=56 E2E_KEY_F=33 E2E_KEY_E=18

# The program started natively shows its main and help windows and says
# once that the compositor places the popups.
e2e_native_started() {
  e2e_poll 30 shown Setup || e2e_fail "no main window (log: $E2E_LOG)"
  e2e_poll 30 shown "$help" || e2e_fail "no help window"
  [ "$(grep -c compositor "$E2E_LOG")" -eq 1 ] ||
    e2e_fail "the native run did not say once that the compositor places the popups (log: $E2E_LOG)"
}

# Hovers the circle of `popup` at `x`, `y` on the picture panel and checks
# that its popup opens and stays while the pointer rests there.
e2e_native_hover_and_rest() {
  local popup=$1 x=$((PHOTO_X + $2)) y=$((PHOTO_Y + $3))
  e2e_seat_glide "$x" "$y"
  e2e_poll 10 shown "$popup" || e2e_fail "hovering did not open \"$popup\" (last look: $E2E_OUT/board.png)"
  e2e_stays 2 shown "$popup" || e2e_fail "\"$popup\" closed while the pointer rested on its circle"
}

# Two rounds of hovering the circle of `popup` at `x`, `y` and leaving it
# for `bare_x`, `bare_y`: it opens and stays each time, and leaving closes it.
e2e_native_hover_rounds() {
  local popup=$1 x=$2 y=$3 round
  for round in 1 2; do
    e2e_log "round $round: hover opens $popup, which stays; leaving closes it"
    e2e_native_hover_and_rest "$popup" "$x" "$y"
    e2e_screenshot "$E2E_OUT/round$round.png"
    e2e_seat_glide "$bare_x" "$bare_y"
    e2e_poll 10 gone "$popup" || e2e_fail "leaving the circle did not close \"$popup\""
  done
}

# Moving into the popup of the circle at `x`, `y` pins it until the pointer
# leaves it; clicking the circle at `click_x`, `y` pins it until Done.
e2e_native_pins() {
  local popup=$1 x=$2 y=$3 click_x=$4 cx cy cw ch
  e2e_log "moving into the popup pins it until the pointer leaves it"
  e2e_native_hover_and_rest "$popup" "$x" "$y"
  read -r cx cy cw ch < <(client_of "$popup")
  e2e_seat_glide $((cx + cw / 2)) $((cy + 20))
  e2e_stays 1 shown "$popup" || e2e_fail "moving into the popup closed it"
  e2e_seat_glide "$bare_x" "$bare_y"
  e2e_poll 10 gone "$popup" || e2e_fail "leaving the pinned popup did not close it"

  e2e_log "clicking the circle pins the popup until Done"
  e2e_native_hover_and_rest "$popup" "$click_x" "$y"
  e2e_seat click
  e2e_seat_glide "$bare_x" "$bare_y"
  e2e_stays 1 shown "$popup" || e2e_fail "a clicked circle's popup closed when the pointer left"
  e2e_screenshot "$E2E_OUT/pinned.png"
  read -r cx cy cw ch < <(client_of "$popup")
  # Done sits at the right of the button row, 44 pixels above the client bottom.
  e2e_seat_click $((cx + cw - 35)) $((cy + ch - 32))
  e2e_poll 10 gone "$popup" || e2e_fail "Done did not close the popup"
}

# File > Exit from the keyboard ends the program with exit code 0. E goes to
# the menu only once the menu is there to take it.
e2e_native_exit_by_menu() {
  e2e_log "File > Exit from the keyboard ends the program"
  e2e_poll 10 has_keyboard Setup || e2e_fail "the main window did not get the keyboard back"
  ! declare -F menu_closed >/dev/null || menu_closed
  e2e_seat_keys "$E2E_KEY_ALT" "$E2E_KEY_F"
  e2e_poll 10 menu_open || e2e_fail "Alt+F did not open the File menu"
  e2e_seat_keys "$E2E_KEY_E"
  e2e_poll 30 e2e_not e2e_program_running || e2e_fail "File > Exit did not end the program"
  e2e_check_program_ended
}
