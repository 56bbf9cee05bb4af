#!/usr/bin/env bash
# On the common screen sizes each of the nine circles opens its popup wholly
# on the screen, frame included, and beside the circle, never over it.
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
source "$(dirname "$0")/../lib.sh"

circles=("${E2E_BOARD_CIRCLES[@]}")
# The large screens run as a case of their own (popupplacement_large), so
# that each case stays well inside the time limit.
read -ra sizes <<<"${E2E_POPUP_SIZES:-1024x768 1366x768 1280x800}"

check_circle() {
  local title=$1 cl ct cw ch id
  read -r cl ct cw ch <<<"$2"
  e2e_pointer_to_board $((cl + cw / 2)) $((ct + ch / 2))
  e2e_poll 10 e2e_find_window "$title" >/dev/null || e2e_fail "$size: hovering did not open \"$title\""
  id=$(e2e_find_window "$title")
  e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "$size: \"$title\" got no frame"
  # The popup is placed again once its frame is known.
  e2e_poll 3 e2e_placed_beside "$id" $((PHOTO_X + cl)) $((PHOTO_Y + ct)) "$cw" "$ch" 0 0 "$screen_w" "$screen_h" ||
    e2e_fail "$size: \"$title\" at $(e2e_outer_geometry "$id") (outer) is off the ${screen_w}x$screen_h screen or over its circle at $((PHOTO_X + cl)) $((PHOTO_Y + ct)) $cw $ch"
  if [ "$title" = "Protocol/Mode" ]; then e2e_screenshot "$out/$size-mode.png"; fi
  e2e_move_pointer 5 120   # the main window's bare left margin
  e2e_poll 10 e2e_window_gone "$title" || e2e_fail "$size: leaving \"$title\" did not close it"
}

# Each screen size has a log of its own, checked when its program ends.
E2E_OUT=$out
for size in "${sizes[@]}"; do
  e2e_log "screen $size"
  E2E_SCREEN_SIZE=$size
  E2E_LOG=$out/program-$size.log
  e2e_start_display
  e2e_start_program_and_close_help "$program"
  read -r screen_w screen_h < <(e2e_screen_size)
  for row in "${circles[@]}"; do
    check_circle "${row%%|*}" "${row#*|}"
  done
  e2e_exit_program
  e2e_stop_started
done
echo "PASS popupplacement ${sizes[*]}"
