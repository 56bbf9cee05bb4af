#!/usr/bin/env bash
# Start clicked with the mouse, where the button lies over the "PC/104+
# Connector" circle: the help window hides and only the tour's popup opens.
# The circle left under the resting pointer opens its popup only once the
# pointer moves over it.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

help="Instructions for Settings utility"
titles=("Protocol/Mode" "IDE Connector" "Power / Reset" "LVDS Floppy Connector" "COM2"
        "I/O Voltage" "PC/104+ Connector" "PC/104 Connector" "Power Connector")

# Prints the title of every popup on screen, one per line.
open_popups() {
  local title
  for title in "${titles[@]}"; do
    if e2e_find_window "$title" >/dev/null; then echo "$title"; fi
  done
}

e2e_start_display
e2e_start_program "$program"
MAIN_WINDOW=$(e2e_wait_window Setup 30)
window=$(e2e_wait_window "$help" 30)
sleep 0.5

# Where the photograph lies: the help window covers its middle, so find its
# left edge along a row above the help window and its top along a column
# just inside that edge.
e2e_screenshot "$E2E_OUT/start.png"
read -r width height < <(e2e_screen_size)
read -r hx hy hw hh < <(e2e_window_geometry "$window")
read -r photo_x count < <(e2e_row_extent "$E2E_OUT/start.png" 0 "$width" $((hy - 20)))
read -r first count < <(e2e_column_extent "$E2E_OUT/start.png" $((photo_x + 3)) $((height - 100)) 100)
photo_y=$((first + 100))   # below the title bar, the menu bar and the title

# Start: 173 × 25, centred, its bottom 8 pixels above the client area's bottom.
start_left=$((hx + (hw - 173) / 2)) start_top=$((hy + hh - 33))
# The circle: 79, 237, 221 × 47 on the picture panel.
circle_left=$((photo_x + 79)) circle_top=$((photo_y + 237))
left=$((start_left > circle_left ? start_left : circle_left))
right=$((start_left + 173 < circle_left + 221 ? start_left + 173 : circle_left + 221))
top=$((start_top > circle_top ? start_top : circle_top))
bottom=$((start_top + 25 < circle_top + 47 ? start_top + 25 : circle_top + 47))
((left + 4 < right && top + 4 < bottom)) ||
  e2e_fail "Start ($start_left, $start_top) does not lie over the circle ($circle_left, $circle_top) on this screen"
x=$(((left + right) / 2)) y=$(((top + bottom) / 2))

e2e_log "click Start with the mouse at $x, $y"
e2e_click "$x" "$y"
e2e_poll 10 e2e_window_gone "$help" || e2e_fail "Start did not hide the help window"
e2e_poll 10 e2e_find_window "Protocol/Mode" >/dev/null || e2e_fail "Start did not open the tour's popup"
only_the_tours_popup() { [ "$(open_popups)" = "Protocol/Mode" ]; }
e2e_stays 2 only_the_tours_popup ||
  e2e_fail "after Start these popups are open: $(open_popups | paste -sd,)"
e2e_screenshot "$E2E_OUT/after-start.png"

e2e_log "moving over the circle opens its popup"
e2e_move_pointer $((x + 3)) "$y"
e2e_poll 10 e2e_find_window "PC/104+ Connector" >/dev/null ||
  e2e_fail "moving over the circle did not open its popup"

e2e_exit_program
echo "PASS startclick"
