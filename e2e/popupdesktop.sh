#!/usr/bin/env bash
# A popup under one window manager of the common desktops, named by
# E2E_WINDOW_MANAGER (cases/desktop_*.sh run it): its frame has a title bar
# and a close box and offers no minimise or maximise; it has no taskbar
# entry; it opens at the same place at every showing; pinned by moving into
# it, it stays while the pointer is on its title bar and closes once the
# pointer is out, at the first showing as at the second; pinned, it goes
# with the minimised main window, as the help window does, and does not
# come back pinned. Then each circle opens its popup beside it and wholly
# on the screen, with the window manager's real frame.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/lib.sh"
wm=${E2E_WINDOW_MANAGER:?the window manager to run under}

popup="Protocol/Mode"
help="Instructions for Settings utility"
shown() { e2e_find_window "${1:-$popup}" >/dev/null; }
# Some window managers keep an iconified window mapped (to show it small
# elsewhere); it is off the screen all the same.
on_screen() {
  local id
  id=$(e2e_find_window "$1") || return 1
  ! xprop -id "$id" WM_STATE | grep -q 'window state: Iconic'
}
bare_margin() { e2e_move_pointer 5 120; }

circles=("${E2E_BOARD_CIRCLES[@]}")

# Opens the popup by hovering its circle and waits until the window manager
# has framed it and it stands still; sets POPUP to its id and OX OY OW OH to
# its outer rectangle.
open_popup() {
  e2e_pointer_to_board 150 305
  e2e_poll 10 shown || e2e_fail "$wm: hovering did not open \"$popup\""
  POPUP=$(e2e_find_window "$popup")
  e2e_poll 10 e2e_frame_extents "$POPUP" >/dev/null || e2e_fail "$wm: \"$popup\" got no frame"
  e2e_poll 5 settled "$POPUP" || e2e_fail "$wm: \"$popup\" keeps moving"
  read -r OX OY OW OH < <(e2e_outer_geometry "$POPUP")
}

# Succeeds when the window's outer rectangle is the same as 0.3 s ago.
settled() {
  local before
  before=$(e2e_outer_geometry "$1")
  sleep 0.3
  [ "$(e2e_outer_geometry "$1")" = "$before" ]
}

close_by_leaving() {
  bare_margin
  e2e_poll 10 e2e_not shown || e2e_fail "$wm: leaving the circle did not close \"$popup\""
}

E2E_SCREEN_SIZE=${E2E_DESKTOP_SCREEN:-1366x768}
e2e_start_display
e2e_start_program_and_close_help "$program"
read -r screen_w screen_h < <(e2e_screen_size)

e2e_log "$wm: the frame has a title bar and a close box only; no taskbar entry"
open_popup
first_place="$OX $OY $OW $OH"
read -r left right top bottom < <(e2e_frame_extents "$POPUP")
((top > left && top > bottom)) || e2e_fail "$wm: no title bar: frame $left $right $top $bottom"
# KWin and Fluxbox offer maximising every window that can be resized,
# whatever it asks for; the popup can be resized.
refusable=MINIMIZE
case $wm in kwin | fluxbox) ;; *) refusable='(MINIMIZE|MAXIMIZE)' ;; esac
actions=$(xprop -id "$POPUP" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || e2e_fail "$wm: no close action: $actions"
if grep -qE "_NET_WM_ACTION_$refusable" <<<"$actions"; then
  e2e_fail "$wm: the popup may be minimised or maximised: $actions"
fi
xprop -id "$POPUP" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  e2e_fail "$wm: the popup asks for a taskbar entry: $(xprop -id "$POPUP" _NET_WM_STATE)"
e2e_screenshot "$E2E_OUT/$wm-popup.png"
close_by_leaving

for showing in second third; do
  e2e_log "$wm: $showing showing: same place; out through the title bar"
  open_popup
  [ "$OX $OY $OW $OH" = "$first_place" ] ||
    e2e_fail "$wm: the $showing showing is at $OX $OY $OW $OH, the first was at $first_place"
  read -r x y _ _ < <(e2e_window_geometry "$POPUP")
  e2e_move_pointer $((x + 40)) $((y + 100))
  e2e_stays 0.5 shown || e2e_fail "$wm: moving into the popup closed it"
  e2e_move_pointer $((OX + 40)) $(((OY + y) / 2))
  e2e_stays 1 shown || e2e_fail "$wm: the popup closed while the pointer was on its title bar"
  e2e_move_pointer $((OX + 40)) $((OY - 30))
  e2e_poll 10 e2e_not shown || e2e_fail "$wm: leaving through the title bar left the popup open"
  bare_margin
done

e2e_log "$wm: minimising the main window takes the pinned popup and the help window"
open_popup
xdotool click 1
bare_margin
e2e_stays 1 shown || e2e_fail "$wm: the clicked circle's popup is not pinned"
e2e_menu_keys alt+h o
e2e_poll 10 shown "$help" || e2e_fail "$wm: Help > How to use this program did not open the help window"
e2e_screenshot "$E2E_OUT/$wm-pinned.png"
xdotool windowminimize --sync "$MAIN_WINDOW"
e2e_poll 10 e2e_not shown || e2e_fail "$wm: the pinned popup stayed on screen with its main window minimised"
e2e_poll 10 e2e_not on_screen "$help" || {
  xprop -id "$(e2e_find_window "$help")" WM_STATE _NET_WM_STATE WM_TRANSIENT_FOR >&2
  e2e_fail "$wm: the help window stayed on screen with its main window minimised"
}
e2e_screenshot "$E2E_OUT/$wm-minimised.png"
timeout 5 xdotool windowactivate --sync "$MAIN_WINDOW" 2>/dev/null || true
e2e_poll 10 e2e_window_visible "$MAIN_WINDOW" || e2e_fail "$wm: the main window did not come back"
e2e_stays 1 e2e_not shown || e2e_fail "$wm: the popup came back with the main window, pinned"
if on_screen "$help"; then
  wmctrl -i -c "$(e2e_find_window "$help")"
  e2e_poll 10 e2e_not on_screen "$help" || e2e_fail "$wm: the help window did not close"
fi

e2e_log "$wm: each popup beside its circle and on the ${screen_w}x$screen_h screen"
e2e_poll 10 e2e_locate_photograph || e2e_fail "$wm: the photograph is not back in full view"
for row in "${circles[@]}"; do
  title=${row%%|*}
  read -r cl ct cw ch <<<"${row#*|}"
  e2e_pointer_to_board $((cl + cw / 2)) $((ct + ch / 2))
  e2e_poll 10 shown "$title" || e2e_fail "$wm: hovering did not open \"$title\""
  id=$(e2e_find_window "$title")
  e2e_poll 10 e2e_frame_extents "$id" >/dev/null || e2e_fail "$wm: \"$title\" got no frame"
  e2e_poll 3 e2e_placed_beside "$id" $((PHOTO_X + cl)) $((PHOTO_Y + ct)) "$cw" "$ch" 0 0 "$screen_w" "$screen_h" ||
    e2e_fail "$wm: \"$title\" at $(e2e_outer_geometry "$id") (outer) is off the screen or over its circle at $((PHOTO_X + cl)) $((PHOTO_Y + ct)) $cw $ch"
  bare_margin
  e2e_poll 10 e2e_window_gone "$title" || {
    e2e_screenshot "$E2E_OUT/$wm-left.png"
    e2e_fail "$wm: leaving \"$title\" did not close it (look: $E2E_OUT/$wm-left.png)"
  }
done

e2e_exit_program
echo "PASS desktop $wm"
