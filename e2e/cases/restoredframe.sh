#!/usr/bin/env bash
# Restored from maximised, the main window has its single border: the
# window manager offers no resizing, a drag on the frame's corner changes
# nothing, and the client area is the design's 804 × 671 below the menu bar
# (the white of the client area starts right under the bar).
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

e2e_start_display
e2e_start_program "$program"
MAIN_WINDOW=$(e2e_wait_window Setup 30)
e2e_poll 10 e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "main window is not maximised"
wmctrl -i -r "$MAIN_WINDOW" -b remove,maximized_vert,maximized_horz
e2e_poll 10 e2e_not e2e_window_maximised "$MAIN_WINDOW" || e2e_fail "main window stays maximised"

allows_resize() {
  xprop -id "$MAIN_WINDOW" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE
}
e2e_poll 10 e2e_not allows_resize || e2e_fail "the window manager offers to resize the restored window"
size() { e2e_window_geometry "$MAIN_WINDOW" | awk '{print $3 "x" $4}'; }
restored=$(size)
read -r width height <<<"${restored/x/ }"
[ "$width" -eq 804 ] || e2e_fail "the restored client area is $width wide, not 804"
# Below the menu bar: the bar's height and 671.
bar=$((height - 671))
[ "$bar" -ge 15 ] && [ "$bar" -le 40 ] || e2e_fail "the restored window is $height high: $bar above the 671 for the menu bar"

# A drag from just outside the bottom-right corner, where the frame's grip
# would be.
read -r x y w h < <(e2e_window_geometry "$MAIN_WINDOW")
xdotool mousemove $((x + w + 1)) $((y + h + 1)) mousedown 1 mousemove $((x + w + 60)) $((y + h + 60)) mouseup 1
e2e_stays 1 test "$(size)" = "$restored" || e2e_fail "a drag on the frame resized the window to $(size)"

e2e_exit_program
echo "PASS restoredframe"
