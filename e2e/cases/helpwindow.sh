#!/usr/bin/env bash
# The help window comes up by itself shortly after start, centred over the
# main window; Enter hides it and opens the first circle's popup, pinned;
# the Help menu shows the technical-support window and brings help back.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

help="Instructions for Settings utility"
shown() { e2e_find_window "$1" >/dev/null; }

e2e_start_display
e2e_start_program "$program"
main=$(e2e_wait_window Setup 30)
window=$(e2e_wait_window "$help" 30)
sleep 0.5
e2e_screenshot "$E2E_OUT/help.png"

read -r mx my mw mh < <(e2e_window_geometry "$main")
read -r hx hy hw hh < <(e2e_window_geometry "$window")
dx=$(((hx + hw / 2) - (mx + mw / 2))) dy=$(((hy + hh / 2) - (my + mh / 2)))
[ "${dx#-}" -le 30 ] && [ "${dy#-}" -le 30 ] ||
  e2e_fail "help window is not centred over the main window (off by $dx, $dy)"

e2e_log "Enter starts the tour"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers Return
e2e_poll 10 e2e_not shown "$help" || e2e_fail "Enter did not hide the help window"
e2e_poll 10 shown "Protocol/Mode" || e2e_fail "Start did not open the first circle's popup"
xdotool mousemove 900 150 && sleep 0.3 && xdotool mousemove 500 120
sleep 1
shown "Protocol/Mode" || e2e_fail "the tour's popup is not pinned"
e2e_screenshot "$E2E_OUT/tour.png"

e2e_log "Help > Technical Support"
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.3
xdotool key t
e2e_poll 10 shown "Technical Support" || e2e_fail "the Help menu did not show \"Technical Support\""
e2e_screenshot "$E2E_OUT/support.png"

e2e_log "Help > How to use this program"
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.3
xdotool key o
e2e_poll 10 shown "$help" || e2e_fail "the Help menu did not bring the help window back"
echo "PASS helpwindow"
