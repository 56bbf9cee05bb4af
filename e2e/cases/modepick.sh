#!/usr/bin/env bash
# In the "Protocol/Mode" popup, picking a mode from the list redraws the
# jumpers as they must be fitted, and clicking a drawn jumper selects the
# mode it belongs to.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

popup="Protocol/Mode"
popup_shown() { e2e_find_window "$popup" >/dev/null; }
maroon() { e2e_pixel_near "$1" "$2" 128 0 0; }   # a fitted jumper
grey() { e2e_pixel_near "$1" "$2" 128 128 128; }  # a bare header

e2e_start_display
e2e_start_program_and_close_help "$program"
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown || e2e_fail "hovering did not open \"$popup\""
xdotool click 1   # pin it
read -r px py pw ph < <(e2e_client_of "$popup")
# Jumpers lie at top 24 on the panel, which fills the popup's top-left
# corner; 4, 15 inside a jumper is body or cap, clear of its pins.
jumper() { echo $((px + $1 + 4)) $((py + 24 + 15)); }
rs232a=$(jumper 8) rs422a=$(jumper 72) twowirea=$(jumper 120) rs485a=$(jumper 168)

e2e_poll 10 maroon $rs232a || e2e_fail "factory default does not show the RS-232 jumpers fitted"
grey $twowirea || e2e_fail "factory default shows a two-wire jumper fitted"

e2e_log "pick RS-485 (Two-Wire) with the keyboard"
before=$(e2e_visible_windows)
e2e_click $((px + 8 + 100)) $((py + 88 + 10))   # open the mode list
e2e_poll 10 e2e_unmanaged_window_since "$before" >/dev/null || e2e_fail "the click did not open the mode list"
xdotool key Down Down Return
e2e_poll 10 maroon $twowirea || e2e_fail "RS-485 (Two-Wire) did not fit the two-wire jumpers"
maroon $rs485a || e2e_fail "RS-485 (Two-Wire) did not fit the RS-485 jumpers"
grey $rs232a || e2e_fail "RS-485 (Two-Wire) left the RS-232 jumpers fitted"
e2e_screenshot "$E2E_OUT/two-wire.png"

e2e_log "click the drawn RS-422 jumper"
read -r x y <<<"$rs422a"
e2e_click "$x" "$y"
e2e_poll 10 grey $twowirea || e2e_fail "clicking an RS-422 jumper kept the two-wire jumpers"
maroon $rs422a || e2e_fail "clicking an RS-422 jumper did not fit the RS-422 pair"
grey $rs485a || e2e_fail "clicking an RS-422 jumper kept the RS-485 jumpers"
e2e_screenshot "$E2E_OUT/rs422.png"
e2e_exit_program
echo "PASS modepick"
