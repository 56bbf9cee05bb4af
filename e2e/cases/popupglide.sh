#!/usr/bin/env bash
# Content shown on hover can be reached by hovering: from the middle of each
# circle the pointer glides to the nearest part of the popup it opened at about
# 300 pixels a second in 5-pixel steps, and the popup stays open on the way
# and pinned once the pointer is in it; it closes once the pointer leaves
# it elsewhere.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

circles=("${E2E_BOARD_CIRCLES[@]}")
step=5 step_seconds=0.0167   # 5 pixels every 1/60 s: 300 pixels a second

# Moves the pointer from x0 y0 to x1 y1 in steps of `step` pixels, one
# xdotool run, so that the pace is the sleeps' and not the start-ups'.
clamp() {
  local value=$1 low=$2 high=$3
  ((value < low)) && value=$low
  ((value > high)) && value=$high
  echo "$value"
}

glide() {
  local x0=$1 y0=$2 x1=$3 y1=$4 moves=() i n
  n=$(awk -v dx=$((x1 - x0)) -v dy=$((y1 - y0)) -v s=$step 'BEGIN { print int(sqrt(dx * dx + dy * dy) / s) + 1 }')
  for ((i = 1; i <= n; i++)); do
    moves+=(mousemove $((x0 + (x1 - x0) * i / n)) $((y0 + (y1 - y0) * i / n)) sleep "$step_seconds")
  done
  xdotool "${moves[@]}"
}

E2E_SCREEN_SIZE=1280x1024
e2e_start_display
e2e_start_program_and_close_help "$program"

for row in "${circles[@]}"; do
  title=${row%%|*}
  read -r cl ct cw ch <<<"${row#*|}"
  read -r sx sy < <(e2e_board_point $((cl + cw / 2)) $((ct + ch / 2)))
  e2e_move_pointer "$sx" "$sy"
  e2e_poll 10 e2e_find_window "$title" >/dev/null || e2e_fail "hovering did not open \"$title\""
  id=$(e2e_find_window "$title")
  e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "\"$title\" got no frame"
  read -r x y w h < <(e2e_window_geometry "$id")
  # Straight to the nearest part of the popup, 10 pixels inside, as a user
  # heads for it; a way to its middle could cross another circle.
  tx=$(clamp "$sx" $((x + 10)) $((x + w - 10))) ty=$(clamp "$sy" $((y + 10)) $((y + h - 10)))
  e2e_log "\"$title\": from $sx,$sy to $tx,$ty"
  glide "$sx" "$sy" "$tx" "$ty"
  e2e_stays 1 e2e_find_window "$title" >/dev/null || e2e_fail "gliding to \"$title\" closed it on the way"
  e2e_move_pointer 5 120   # the main window's bare left margin
  e2e_poll 10 e2e_window_gone "$title" || e2e_fail "leaving \"$title\" after reaching it did not close it"
done
e2e_exit_program
echo "PASS popupglide"
