#!/usr/bin/env bash
# The help window comes up by itself shortly after start, centred over the
# main window; Enter hides it and opens the first circle's popup, pinned;
# the Help menu shows the technical-support window and brings help back.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

help="Instructions for Settings utility"
popup="Protocol/Mode"
shown() { e2e_find_window "$1" >/dev/null; }

e2e_start_display
e2e_start_program "$program"
MAIN_WINDOW=$(e2e_wait_window Setup 30)
window=$(e2e_wait_window "$help" 30)
e2e_activate_window "$window"
e2e_screenshot "$E2E_OUT/help.png"

read -r mx my mw mh < <(e2e_window_geometry "$MAIN_WINDOW")
read -r hx hy hw hh < <(e2e_window_geometry "$window")
dx=$(((hx + hw / 2) - (mx + mw / 2))) dy=$(((hy + hh / 2) - (my + mh / 2)))
[ "${dx#-}" -le 30 ] && [ "${dy#-}" -le 30 ] ||
  e2e_fail "help window is not centred over the main window (off by $dx, $dy)"

e2e_log "Enter starts the tour"
xdotool key --clearmodifiers Return
e2e_poll 10 e2e_not shown "$help" || e2e_fail "Enter did not hide the help window"
e2e_poll 10 shown "$popup" || e2e_fail "Start did not open the first circle's popup"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen"

e2e_log "the tour's popup stays when the pointer crosses its circle and leaves it"
# An unpinned popup closes when the pointer leaves its circle. Hovering the
# COM2 circle afterwards and seeing its popup open shows that the program
# has handled the leave, so the check below cannot come too early.
e2e_pointer_to_board 205 305
e2e_pointer_to_board 60 160
e2e_pointer_to_board 323 299
e2e_poll 10 shown COM2 || e2e_fail "hovering the COM2 circle did not open its popup"
shown "$popup" || e2e_fail "the tour's popup is not pinned: leaving its circle closed it"
e2e_pointer_to_board 60 160
e2e_poll 10 e2e_not shown COM2 || e2e_fail "leaving the COM2 circle did not close its popup"
shown "$popup" || e2e_fail "the tour's popup closed when the pointer left another circle"
e2e_screenshot "$E2E_OUT/tour.png"

e2e_log "Help > Technical Support"
e2e_menu_keys alt+h t
e2e_poll 10 shown "Technical Support" || e2e_fail "the Help menu did not show \"Technical Support\""
e2e_screenshot "$E2E_OUT/support.png"

e2e_log "Help > How to use this program"
e2e_menu_keys alt+h o
e2e_poll 10 shown "$help" || e2e_fail "the Help menu did not bring the help window back"
e2e_exit_program
echo "PASS helpwindow"
