#!/usr/bin/env bash
# Two monitors side by side, the left one primary, the main window maximised
# on the right one: each of the nine popups opens on the right monitor,
# beside its circle and wholly on that monitor, and so does the help window.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

circles=("${E2E_BOARD_CIRCLES[@]}")
help="Instructions for Settings utility"
right_monitor=(1920 0 1920 1080)

main_on_right() {
  local x y w h
  read -r x y w h < <(e2e_window_geometry "$MAIN_WINDOW")
  ((x >= 1920))
}

# Succeeds when the main window is where it was 0.5 s ago and as large.
main_settled() {
  local before
  before=$(e2e_window_geometry "$MAIN_WINDOW")
  sleep 0.5
  [ "$(e2e_window_geometry "$MAIN_WINDOW")" = "$before" ]
}

E2E_SCREEN_SIZE=3840x1080
e2e_start_display
xrandr --setmonitor '*left' 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor right 1920/508x1080/286+1920+0 none >/dev/null
# The photograph is found as the one non-white thing across the screen.
xsetroot -solid white
e2e_log "monitors: $(xrandr --listmonitors | tr '\n' ' ')"
e2e_start_program_and_close_help "$program"

e2e_log "the main window moved to the right monitor and maximised there"
wmctrl -i -r "$MAIN_WINDOW" -b remove,maximized_vert,maximized_horz
wmctrl -i -r "$MAIN_WINDOW" -e 0,2100,100,900,700
e2e_poll 10 main_on_right || e2e_fail "the main window did not move to the right monitor"
wmctrl -i -r "$MAIN_WINDOW" -b add,maximized_vert,maximized_horz
e2e_poll 10 e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "the main window is not maximised"
e2e_poll 10 main_settled || e2e_fail "the main window keeps changing its place or size"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: $E2E_OUT/board.png)"
((PHOTO_X > 1920)) || e2e_fail "the photograph is at $PHOTO_X, not on the right monitor"

for row in "${circles[@]}"; do
  title=${row%%|*}
  read -r cl ct cw ch <<<"${row#*|}"
  e2e_pointer_to_board $((cl + cw / 2)) $((ct + ch / 2))
  e2e_poll 10 e2e_find_window "$title" >/dev/null || e2e_fail "hovering did not open \"$title\""
  id=$(e2e_find_window "$title")
  e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "\"$title\" got no frame"
  e2e_poll 3 e2e_placed_beside "$id" $((PHOTO_X + cl)) $((PHOTO_Y + ct)) "$cw" "$ch" "${right_monitor[@]}" || {
    e2e_screenshot "$E2E_OUT/misplaced.png"
    e2e_fail "\"$title\" at $(e2e_outer_geometry "$id") (outer) is off the right monitor or over its circle at $((PHOTO_X + cl)) $((PHOTO_Y + ct)) $cw $ch"
  }
  if [ "$title" = COM2 ]; then e2e_screenshot "$E2E_OUT/com2.png"; fi
  e2e_move_pointer 1925 120   # the main window's bare left margin
  e2e_poll 10 e2e_window_gone "$title" || e2e_fail "leaving \"$title\" did not close it"
done

e2e_log "Help > How to use this program opens on the right monitor"
e2e_menu_keys alt+h o
id=$(e2e_wait_window "$help" 10)
e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "the help window got no frame"
read -r x y w h < <(e2e_outer_geometry "$id")
((x >= 1920 && x + w <= 3840 && y >= 0 && y + h <= 1080)) ||
  e2e_fail "the help window at $x $y $w $h is not wholly on the right monitor"
e2e_screenshot "$E2E_OUT/help.png"
wmctrl -i -c "$id"
e2e_poll 10 e2e_window_gone "$help" || e2e_fail "the help window did not close"
e2e_exit_program
echo "PASS popupmonitors"
