#!/usr/bin/env bash
# Natively on Wayland under KWin, with a real pointer and keyboard on its
# seat: the program says once that the compositor places the popups;
# hovering a settings circle opens its popup, which stays while the pointer
# rests on the circle, though KWin takes the pointer from the main window as
# it maps the popup; leaving closes it and hovering again opens it again;
# moving into it pins it until the pointer leaves it, clicking the circle
# pins it until Done; File > Exit from the keyboard ends the program with
# exit code 0.
# e2e-main-tree-only
set -euo pipefail
source "$(dirname "$0")/../kwin.sh"
e2e_kwin_session "$@"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../kwin.sh"
source "$(dirname "$0")/../native.sh"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
E2E_SCREEN_SIZE=1280x1024

help="Instructions for Settings utility"
shown() { e2e_kwin_window_shown "$1"; }
gone() { ! e2e_kwin_window_shown "$1"; }
client_of() { e2e_kwin_client_of "$1"; }
has_keyboard() { e2e_kwin_window_active "$1"; }
menu_open() { e2e_kwin_menu_open; }

e2e_start_kwin
# Qt's Wayland plugin keeps what it bound to the end of the process, which
# a sanitized build's leak check would report; see waylandsession.sh.
e2e_start_program env QT_QPA_PLATFORM=wayland \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
e2e_native_started

e2e_log "the help window's close box closes it"
read -r hx hy hw hh < <(e2e_kwin_frame_of "$help")
# The close box is the rightmost button of the title bar.
e2e_seat_click $((hx + hw - 19)) $((hy + 17))
e2e_poll 10 gone "$help" || e2e_fail "the help window's close box did not close it"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: $E2E_OUT/board.png)"
e2e_log "photograph at $PHOTO_X,$PHOTO_Y"

# I/O Voltage's circle lies at 337, 252, 20 x 33 on the picture panel, just
# right of where KWin centres its popup. Its middle lies in the border
# round the popup's frame where KWin takes the pointer for resizing the
# popup: KWin takes the pointer from the main window as the popup maps,
# with the pointer resting on the circle. Its right edge is clear of that
# border, for a click that reaches the circle.
io_x=347 io_y=268 io_clear_x=354
# A bare place left of the photograph, on the main window.
bare_x=$((PHOTO_X - 150)) bare_y=$((PHOTO_Y + 200))
e2e_seat_glide "$bare_x" "$bare_y"

e2e_native_hover_rounds "I/O Voltage" "$io_x" "$io_y"

e2e_log "Protocol/Mode opens and stays too, wherever KWin puts it"
e2e_native_hover_and_rest "Protocol/Mode" 205 305
e2e_screenshot "$E2E_OUT/protocol-mode.png"
e2e_seat_glide "$bare_x" "$bare_y"
e2e_poll 10 gone "Protocol/Mode" || e2e_fail "leaving did not close \"Protocol/Mode\""

e2e_native_pins "I/O Voltage" "$io_x" "$io_y" "$io_clear_x"
e2e_native_exit_by_menu
echo "PASS waylandkwin"
