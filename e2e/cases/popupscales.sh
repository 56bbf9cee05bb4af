#!/usr/bin/env bash
# At the fractional scales 1.25, 1.5 and 1.75 on a 1920 x 1080 screen the
# mode popup lies wholly on the screen, frame included, and its jumpers are
# drawn on the device-pixel grid: a bare jumper is its own mirror image left
# to right and top to bottom, one-pixel outline on every side.
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
source "$(dirname "$0")/../lib.sh"

popup="Protocol/Mode"

# Prints "first last" of the first two runs of black pixels along a line
# of the image: `geometry` is a crop of one row or column, `axis` 1 for a
# row (x), 2 for a column (y). The first run is the near outline, the
# second the far one.
outline_span() {
  convert "$1" -crop "$2" +repage txt:- | awk -F'[,: ]+' -v axis="$3" '
    NR == 1 { next }
    { black = ($0 ~ /#000000/); at = $axis }
    black && runs == 0 { first = at; runs = 1; inside = 1; next }
    !black && runs == 1 && inside { inside = 0; next }
    black && runs == 1 && !inside { runs = 2; last = at; inside = 1; next }
    black && runs == 2 && inside { last = at; next }
    !black && runs == 2 && inside { exit }
    END { if (runs == 2) print first, last; else exit 1 }'
}

# Succeeds when the crop "w h x y" of the image equals its mirror images.
mirrored() {
  local shot=$1 w=$2 h=$3 x=$4 y=$5
  convert "$shot" -crop "${w}x$h+$x+$y" +repage "$out/jumper.png"
  convert "$out/jumper.png" -flop "$out/jumper-flop.png"
  convert "$out/jumper.png" -flip "$out/jumper-flip.png"
  [ "$(compare -metric AE "$out/jumper.png" "$out/jumper-flop.png" null: 2>&1)" = 0 ] &&
    [ "$(compare -metric AE "$out/jumper.png" "$out/jumper-flip.png" null: 2>&1)" = 0 ]
}

E2E_OUT=$out
for scale in 1.25 1.5 1.75; do
  e2e_log "scale $scale"
  E2E_SCREEN_SIZE=1920x1080
  E2E_LOG=$out/program-$scale.log
  e2e_start_display
  QT_SCALE_FACTOR=$scale e2e_start_program "$program"
  MAIN_WINDOW=$(e2e_wait_window Setup 30)
  help=$(e2e_wait_window "Instructions for Settings utility" 30)
  wmctrl -i -c "$help"
  e2e_poll 10 e2e_window_gone "Instructions for Settings utility" || e2e_fail "$scale: the help window did not close"
  e2e_screenshot "$out/board-$scale.png"
  # The photograph is the one non-white run across the middle row.
  read -r photo_x count < <(e2e_row_extent "$out/board-$scale.png" 0 1920 540)
  # Below the menu bar and the title, which lie in the top 120 pixels.
  read -r photo_top count < <(e2e_column_extent "$out/board-$scale.png" $((photo_x + 3)) 420 120)
  photo_top=$((photo_top + 120))
  read -r cx cy < <(awk -v s="$scale" -v x="$photo_x" -v y="$photo_top" 'BEGIN { printf "%d %d\n", x + 176 * s, y + 305 * s }')
  e2e_move_pointer "$cx" "$cy"
  e2e_poll 10 e2e_find_window "$popup" >/dev/null || e2e_fail "$scale: hovering did not open \"$popup\""
  id=$(e2e_find_window "$popup")
  e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "$scale: \"$popup\" got no frame"
  e2e_poll 3 e2e_placed_beside "$id" 0 0 0 0 0 0 1920 1080 ||
    e2e_fail "$scale: \"$popup\" at $(e2e_outer_geometry "$id") (outer) is off the 1920x1080 screen"
  e2e_screenshot "$out/popup-$scale.png"

  # The first jumper of the RS-485 group lies at 120..136, 24..58 on the
  # panel, which fills the popup's top-left corner.
  read -r x y w h < <(e2e_window_geometry "$id")
  read -r row column from_x from_y < <(awk -v s="$scale" -v x="$x" -v y="$y" \
    'BEGIN { printf "%d %d %d %d\n", y + 41 * s, x + 128 * s, x + 117 * s, y + 20 * s }')
  read -r left right < <(outline_span "$out/popup-$scale.png" "$((30 * 2))x1+$from_x+$row" 1) ||
    e2e_fail "$scale: no jumper outline along row $row from $from_x (look: $out/popup-$scale.png)"
  read -r top bottom < <(outline_span "$out/popup-$scale.png" "1x$((50 * 2))+$column+$from_y" 2) ||
    e2e_fail "$scale: no jumper outline along column $column from $from_y"
  mirrored "$out/popup-$scale.png" $((right - left + 1)) $((bottom - top + 1)) $((from_x + left)) $((from_y + top)) ||
    e2e_fail "$scale: the jumper at $((from_x + left)),$((from_y + top)) is not symmetric (look: $out/jumper.png)"
  e2e_move_pointer 5 120
  e2e_poll 10 e2e_window_gone "$popup" || e2e_fail "$scale: leaving the circle did not close \"$popup\""
  e2e_exit_program
  e2e_stop_started
done
echo "PASS popupscales"
