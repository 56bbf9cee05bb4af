#!/usr/bin/env bash
# At two screen pixels to the pixel the photograph fills 800 x 800 screen
# pixels and the circles and jumpers lie on it where they lie at one to one:
# hovering "Protocol/Mode" lights its circle's ring and opens its popup,
# whose jumpers show fitted and bare as at the factory default.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
E2E_SCREEN_SIZE=2048x1536
E2E_SCALE=2
source "$(dirname "$0")/../lib.sh"
export QT_SCALE_FACTOR=$E2E_SCALE

popup="Protocol/Mode"
popup_shown() { e2e_find_window "$popup" >/dev/null; }
# The yellow circle lies at 126, 292, 100 x 26 on the picture panel, 200 x 52
# screen pixels here; on its middle row (25) the white core of its bright
# ring lies at 187, where the ring of a 200-pixel ellipse peaks.
bright() { e2e_pixel_near $((PHOTO_X + 126 * 2 + 187)) $((PHOTO_Y + 292 * 2 + 25)) 255 255 255; }
maroon() { e2e_pixel_near "$1" "$2" 128 0 0; }   # a fitted jumper
grey() { e2e_pixel_near "$1" "$2" 128 128 128; }  # a bare header
# Jumpers lie at top 24 on the panel, which fills the popup's top-left
# corner; 4, 15 inside a jumper is body or cap, clear of its pins.
jumper() { e2e_client_point "$popup" $(($1 + 4)) $((24 + 15)); }

e2e_start_display
e2e_start_program_and_close_help "$program"
read -r first count < <(e2e_row_extent "$E2E_OUT/board.png" 0 2048 768)
[ "$count" -ge 796 ] && [ "$count" -le 804 ] ||
  e2e_fail "the photograph is $count screen pixels wide, expected 800"
e2e_log "photograph at $PHOTO_X, $PHOTO_Y"

e2e_move_pointer $(e2e_board_point 205 305)
e2e_poll 10 popup_shown || e2e_fail "hovering did not open \"$popup\""
e2e_poll 10 bright || e2e_fail "the circle did not take its bright look"
e2e_screenshot "$E2E_OUT/hover.png"

read -r px py pw ph < <(e2e_client_of "$popup")
[ "$pw" -ge 482 ] || e2e_fail "the popup is $pw screen pixels wide, expected twice its 241"
e2e_poll 10 maroon $(jumper 8) || e2e_fail "an RS-232 jumper is not shown fitted"
grey $(jumper 120) || e2e_fail "a two-wire jumper is not shown bare"
convert "$E2E_OUT/hover.png" -crop "${pw}x${ph}+${px}+${py}" +repage "$E2E_OUT/popup.png"
convert "$E2E_OUT/hover.png" -crop "300x120+$((PHOTO_X + 200))+$((PHOTO_Y + 540))" +repage \
  "$E2E_OUT/circle.png"
e2e_exit_program
echo "PASS highdpi"
