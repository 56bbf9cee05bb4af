#!/usr/bin/env bash
# Zooming into the photograph: Ctrl+wheel over it and Ctrl++ step up about
# the middle, the mode circle is found and hovered where it is drawn at
# 200 %, its popup opens beside it, a drag pans the picture and the circle
# with it, and Ctrl+0 brings back the photograph pixel for pixel as it was.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

popup="Protocol/Mode"
popup_shown() { e2e_find_window "$popup" >/dev/null; }
# The photograph's row through its middle: how wide the non-white run is.
shown_width() {
  e2e_screenshot "$E2E_OUT/probe.png"
  local first count
  read -r first count < <(e2e_row_extent "$E2E_OUT/probe.png" $((PHOTO_X - 250)) 900 $((PHOTO_Y + 200)))
  e2e_about "$count" "$1"
}
# A white point of the client area beside the photograph at 100 %.
park() { e2e_move_pointer $((PHOTO_X - 100)) $((PHOTO_Y + 200)); }
# Screen point of a point of the picture at 100 %, at `level` per cent,
# zoomed about the picture's middle.
at_level() { echo $((PHOTO_X + 200 + ($2 - 200) * $1 / 100)) $((PHOTO_Y + 200 + ($3 - 200) * $1 / 100 - ${4:-0})); }
photograph_crop() { convert "$1" -crop "400x400+${PHOTO_X}+${PHOTO_Y}" +repage "$2"; }

e2e_start_display
e2e_start_program_and_close_help "$program"
e2e_focus_main_window
park
e2e_screenshot "$E2E_OUT/before.png"
photograph_crop "$E2E_OUT/before.png" "$E2E_OUT/before-photo.png"

e2e_log "Ctrl+wheel over the middle of the photograph zooms to 125 %"
e2e_pointer_to_board 200 200
xdotool keydown ctrl click 4 keyup ctrl
e2e_poll 10 shown_width 500 || e2e_fail "Ctrl+wheel did not show the photograph 500 pixels wide"

e2e_log "Ctrl++ goes on to 150 % and 200 %"
park
xdotool key ctrl+plus
e2e_poll 10 shown_width 600 || e2e_fail "Ctrl++ did not show the photograph 600 pixels wide"
xdotool key ctrl+plus
# At 200 % the photograph fills the client area, less its scroll bars.
e2e_poll 10 e2e_not shown_width 600 || e2e_fail "Ctrl++ did not go on to 200 %"
e2e_screenshot "$E2E_OUT/zoomed.png"

# The mode circle: 126, 292, 100 x 26 at 100 %.
hover_mode_circle() {
  local lift=$1 cx cy left top
  read -r cx cy < <(at_level 200 176 305 "$lift")
  read -r left top < <(at_level 200 126 292 "$lift")
  e2e_log "hovering the mode circle at $cx,$cy"
  e2e_move_pointer "$cx" "$cy"
  e2e_poll 10 popup_shown || e2e_fail "hovering the zoomed circle did not open \"$popup\""
  local id screen_w screen_h
  id=$(e2e_find_window "$popup")
  read -r screen_w screen_h < <(e2e_screen_size)
  # Allowing for a pixel of rounding on each edge of the zoomed circle.
  e2e_poll 10 e2e_placed_beside "$id" $((left - 2)) $((top - 2)) 204 56 0 0 "$screen_w" "$screen_h" ||
    e2e_fail "the popup does not stand beside the zoomed circle: $(e2e_outer_geometry "$id")"
  local x y w h gap_x gap_y
  read -r x y w h < <(e2e_outer_geometry "$id")
  gap_x=$((x > left + 200 ? x - left - 200 : left - x - w)); gap_x=$((gap_x < 0 ? 0 : gap_x))
  gap_y=$((y > top + 52 ? y - top - 52 : top - y - h)); gap_y=$((gap_y < 0 ? 0 : gap_y))
  ((gap_x < 80 && gap_y < 80)) || e2e_fail "the popup stands $gap_x, $gap_y pixels away from the circle"
  e2e_screenshot "$E2E_OUT/popup-$lift.png"
  park
  e2e_poll 10 e2e_not popup_shown || e2e_fail "leaving the circle did not close the popup"
}
hover_mode_circle 0

e2e_log "dragging the photograph up by 60 pixels pans it"
read -r sx sy < <(at_level 200 200 120)
e2e_move_pointer "$sx" "$sy"
xdotool mousedown 1
e2e_move_pointer "$sx" $((sy - 20))
e2e_move_pointer "$sx" $((sy - 40))
e2e_move_pointer "$sx" $((sy - 60))
xdotool mouseup 1
hover_mode_circle 60

e2e_log "Ctrl+0 comes back to the design pixels"
e2e_focus_main_window
xdotool key ctrl+0
e2e_poll 10 shown_width 400 || e2e_fail "Ctrl+0 did not show the photograph at 400 pixels"
photo_unchanged() {
  e2e_screenshot "$E2E_OUT/after.png"
  photograph_crop "$E2E_OUT/after.png" "$E2E_OUT/after-photo.png"
  [ "$(compare -metric AE "$E2E_OUT/before-photo.png" "$E2E_OUT/after-photo.png" null: 2>&1)" = 0 ]
}
e2e_poll 10 photo_unchanged ||
  e2e_fail "at 100 % the photograph differs from before the zoom (see $E2E_OUT/after.png)"
e2e_exit_program
echo "PASS zoom"
