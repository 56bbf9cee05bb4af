#!/usr/bin/env bash
# The program starts maximised with the photograph centred in the client
# area, and "&Exit" from the keyboard ends it.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

e2e_start_display
e2e_start_program "$program"
MAIN_WINDOW=$(e2e_wait_window Setup 30)
e2e_poll 10 e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "main window is not maximised"
read -r cx cy cw ch < <(e2e_window_geometry "$MAIN_WINDOW")
# The panel centres itself on the window's outer size: the row through its
# upper part must show 400 pixels of photograph, centred horizontally.
row=$((cy + ch / 2 - 150))
expected_left=$(((cw - 400) / 2))
photograph_centred() {
  e2e_screenshot "$E2E_OUT/startup.png"
  read -r left width < <(e2e_row_extent "$E2E_OUT/startup.png" "$cx" "$cw" "$row")
  [ "$width" -ge 396 ] && [ "$width" -le 404 ] &&
    [ $((left - expected_left)) -ge -4 ] && [ $((left - expected_left)) -le 4 ]
}
e2e_poll 10 photograph_centred ||
  e2e_fail "photograph row is $width pixels wide from $left, expected 400 from about $expected_left"
read -r r g b < <(e2e_pixel "$E2E_OUT/startup.png" $((cx + left + 200)) "$row")
[ "$r$g$b" != "255255255" ] || e2e_fail "no photograph at the centre row"

e2e_exit_program
echo "PASS startup"
