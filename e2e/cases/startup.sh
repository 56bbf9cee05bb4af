#!/usr/bin/env bash
# The program starts maximised with the photograph centred in the client
# area, and "&Exit" from the keyboard ends it.
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
source "$(dirname "$0")/../lib.sh"

e2e_start_display
e2e_start_program "$program"
window=$(e2e_wait_window Setup 30)
e2e_poll 10 e2e_window_maximised "$window" || e2e_fail "main window is not maximised"
sleep 1
e2e_screenshot "$out/startup.png"

read -r cx cy cw ch < <(e2e_window_geometry "$window")
# The panel centres itself on the window's outer size: the row through its
# upper part must show 400 pixels of photograph, centred horizontally.
row=$((cy + ch / 2 - 150))
read -r left width < <(e2e_row_extent "$out/startup.png" "$cx" "$cw" "$row")
[ "$width" -ge 396 ] && [ "$width" -le 404 ] || e2e_fail "photograph row is $width pixels wide"
expected_left=$(((cw - 400) / 2))
[ $((left - expected_left)) -ge -4 ] && [ $((left - expected_left)) -le 4 ] ||
  e2e_fail "photograph starts at $left, expected about $expected_left"
read -r r g b < <(e2e_pixel "$out/startup.png" $((cx + left + 200)) "$row")
[ "$r$g$b" != "255255255" ] || e2e_fail "no photograph at the centre row"

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+f
sleep 0.3
xdotool key e
e2e_poll 10 bash -c "! kill -0 $E2E_PROGRAM_PID" || e2e_fail "&Exit did not end the program"
echo "PASS startup"
