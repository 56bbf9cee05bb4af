#!/usr/bin/env bash
# A popup's frame: the window manager offers only its close box; leaving a
# popup pinned by moving into it closes it whether the pointer goes out
# through the title bar, the side of the frame or straight from the client
# area; a pinned popup taken down with its minimised main window counts as
# closed: its menu entry loses its check and it does not come back pinned.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

popup="Protocol/Mode"
shown() { e2e_find_window "$popup" >/dev/null; }
bare_margin() { e2e_move_pointer 5 120; }

# Succeeds when the first entry of the "&Settings" menu ("Protocol/Mode")
# shows a check mark: dark pixels in the mark's column of its row.
mode_entry_checked() {
  e2e_focus_main_window
  local before menu x y w h dark
  before=$(e2e_visible_windows)
  xdotool key --clearmodifiers alt+s
  e2e_poll 10 e2e_unmanaged_window_since "$before" >/dev/null || e2e_fail "Alt+S did not open the Settings menu"
  menu=$(e2e_unmanaged_window_since "$before")
  read -r x y w h < <(e2e_window_geometry "$menu")
  # The second entry's text painted is the sign that the first entry's
  # check column is too.
  e2e_poll 5 dark_pixels_at 60 18 $((x + 30)) $((y + 25)) >/dev/null ||
    e2e_fail "the Settings menu shows no text (last look: $E2E_OUT/settings-menu.png)"
  dark=$(dark_pixels_at 20 18 $((x + 4)) $((y + 3)))
  xdotool key Escape
  e2e_poll 10 e2e_not e2e_window_visible "$menu"
  [ "$dark" -gt 10 ]
}

# Prints the number of dark pixels in the rectangle "w h x y" of a fresh
# screenshot (settings-menu.png) and succeeds when there are more than 10.
dark_pixels_at() {
  local dark
  e2e_screenshot "$E2E_OUT/settings-menu.png"
  dark=$(convert "$E2E_OUT/settings-menu.png" -crop "${1}x$2+$3+$4" +repage \
    -colorspace Gray -threshold 25% -negate -format '%[fx:int(mean*w*h+0.5)]' info:)
  echo "$dark"
  [ "$dark" -gt 10 ]
}

# Succeeds when the window's outer rectangle is the same as 0.3 s ago.
settled() {
  local before
  before=$(e2e_outer_geometry "$1")
  sleep 0.3
  [ "$(e2e_outer_geometry "$1")" = "$before" ]
}

# Opens the popup by hovering its circle and pins it by moving into it; sets
# OX OY OW OH to its outer rectangle and CX CY to a point of its client area.
open_and_move_in() {
  e2e_pointer_to_board 150 305
  e2e_poll 10 shown || e2e_fail "hovering did not open \"$popup\""
  local id
  id=$(e2e_find_window "$popup")
  e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "\"$popup\" got no frame"
  # Placed again once its frame is known.
  e2e_poll 5 settled "$id" || e2e_fail "\"$popup\" keeps moving"
  read -r OX OY OW OH < <(e2e_outer_geometry "$id")
  local x y w h
  read -r x y w h < <(e2e_window_geometry "$id")
  CX=$((x + 40)) CY=$((y + 100))
  e2e_move_pointer "$CX" "$CY"
  e2e_stays 0.5 shown || e2e_fail "moving into the popup closed it"
}

E2E_SCREEN_SIZE=1024x768
e2e_start_display
e2e_start_program_and_close_help "$program"

e2e_log "the frame offers a close box, no minimise or maximise"
e2e_pointer_to_board 150 305
e2e_poll 10 shown || e2e_fail "hovering did not open \"$popup\""
actions=$(xprop -id "$(e2e_find_window "$popup")" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || e2e_fail "no close action: $actions"
if grep -qE '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE)' <<<"$actions"; then
  e2e_fail "the popup may be minimised or maximised: $actions"
fi
bare_margin
e2e_poll 10 e2e_not shown || e2e_fail "leaving the circle did not close the popup"

# Ways out of a popup pinned by moving into it: a place on the way, where
# the popup must stay (none: straight out), then a place outside it. OX OY
# is its outer top-left corner, CY a row of its client area.
leaves=(
  "through the title bar|OX + 40, OY + 5|OX + 40, OY - 40"
  "through the frame's left side|OX, CY|OX - 40, CY"
  "straight from the client area||OX - 40, CY"
)
for row in "${leaves[@]}"; do
  IFS='|' read -r way via out <<<"$row"
  e2e_log "out $way"
  bare_margin
  open_and_move_in
  if [ -n "$via" ]; then
    e2e_move_pointer $((${via%,*})) $((${via#*,}))
    e2e_stays 0.5 shown || e2e_fail "the popup closed on the way out $way"
  fi
  e2e_move_pointer $((${out%,*})) $((${out#*,}))
  e2e_poll 10 e2e_not shown || e2e_fail "leaving $way left the popup open"
done

e2e_log "a pinned popup goes with its minimised main window and stays closed"
bare_margin
e2e_pointer_to_board 150 305
e2e_poll 10 shown || e2e_fail "hovering did not open \"$popup\""
xdotool click 1
bare_margin
e2e_stays 0.5 shown || e2e_fail "the clicked circle's popup is not pinned"
mode_entry_checked || e2e_fail "the pinned popup's menu entry shows no check mark"
xdotool windowminimize --sync "$MAIN_WINDOW"
e2e_poll 10 e2e_not shown || e2e_fail "the popup stayed on screen with its main window minimised"
xdotool windowactivate --sync "$MAIN_WINDOW" 2>/dev/null || true
e2e_poll 10 e2e_window_visible "$MAIN_WINDOW" || e2e_fail "the main window did not come back"
e2e_stays 1 e2e_not shown || e2e_fail "the popup came back with the main window, pinned"
mode_entry_checked && e2e_fail "the menu entry kept its check mark"
e2e_pointer_to_board 150 305
e2e_poll 10 shown || e2e_fail "hovering did not open \"$popup\" again"
bare_margin
e2e_poll 10 e2e_not shown || e2e_fail "the popup opened again pinned"

e2e_exit_program
echo "PASS popupframe"
