#!/usr/bin/env bash
# Restored from maximised, the main window's client area is the design's
# 804 × 671 below the menu bar, and the window manager still offers to
# maximise it again.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

e2e_start_display
e2e_start_program_and_close_help "$program"
e2e_poll 10 e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "main window is not maximised"
wmctrl -i -r "$MAIN_WINDOW" -b remove,maximized_vert,maximized_horz
e2e_poll 10 e2e_not e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "main window stays maximised"

size() { e2e_window_geometry "$MAIN_WINDOW" | awk '{print $3 "x" $4}'; }
restored=$(size)
read -r width height <<<"${restored/x/ }"
[ "$width" -eq 804 ] || e2e_fail "the restored client area is $width wide, not 804"
# Below the menu bar: the bar's height and 671.
bar=$((height - 671))
[ "$bar" -ge 15 ] && [ "$bar" -le 40 ] || e2e_fail "the restored window is $height high: $bar above the 671 for the menu bar"

wmctrl -i -r "$MAIN_WINDOW" -b add,maximized_vert,maximized_horz
e2e_poll 10 e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "the restored window cannot be maximised again"

e2e_exit_program
echo "PASS restoredframe"
