#!/usr/bin/env bash
# Natively on Wayland under KWin at an output scale of 1.5, which Qt 6.4
# hears as a whole scale of 2: the help window, sized for the screen's
# device pixels, opens one and a half times as wide and as tall, in KWin's
# logical pixels, as at scale 1 on a screen of the same logical size, which
# has two thirds of the device pixels; not twice as large. At each scale the
# program is ended with File > Exit and ends with exit code 0.
# e2e-main-tree-only
set -euo pipefail
source "$(dirname "$0")/../kwin.sh"
e2e_kwin_session "$@"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../kwin.sh"
source "$(dirname "$0")/../native.sh"
program=$1 out=$2
E2E_SCREEN_SIZE=1280x1024

help="Instructions for Settings utility"
shown() { e2e_kwin_window_shown "$1"; }
gone() { ! e2e_kwin_window_shown "$1"; }
has_keyboard() { e2e_kwin_window_active "$1"; }
menu_open() { e2e_kwin_menu_open; }

# Starts KWin at `scale` and the program on it, waits for the help window
# and leaves its client size in HELP_W and HELP_H.
open_help_at() {
  E2E_KWIN_SCALE=$1 E2E_OUT=$out/scale$1 E2E_LOG=$out/scale$1/program.log
  mkdir -p "$E2E_OUT"
  e2e_log "KWin at scale $1"
  e2e_start_kwin
  # Qt's Wayland plugin keeps what it bound to the end of the process, which
  # a sanitized build's leak check would report; see waylandsession.sh.
  e2e_start_program env QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
  e2e_poll 30 shown Setup || e2e_fail "no main window at scale $1 (log: $E2E_LOG)"
  e2e_poll 30 shown "$help" || e2e_fail "no help window at scale $1 (log: $E2E_LOG)"
  local x y
  read -r x y HELP_W HELP_H < <(e2e_kwin_client_of "$help")
  e2e_log "help window at scale $1: ${HELP_W}x$HELP_H"
}

# Closes the help window with its close box, ends the program from the
# keyboard and stops KWin.
end_program() {
  local hx hy hw hh
  read -r hx hy hw hh < <(e2e_kwin_frame_of "$help")
  # The close box is the rightmost button of the title bar.
  e2e_seat_click $((hx + hw - 19)) $((hy + 17))
  e2e_poll 10 gone "$help" || e2e_fail "the help window's close box did not close it"
  e2e_native_exit_by_menu
  e2e_stop_started
  unset E2E_SEAT_X E2E_SEAT_Y
}

# Whether `scaled` is 1.5 times `plain` within two pixels.
half_again() {
  local off=$((2 * $1 - 3 * $2))
  [ "${off#-}" -le 4 ]
}

open_help_at 1
plain_w=$HELP_W plain_h=$HELP_H
end_program

open_help_at 1.5
half_again "$HELP_W" "$plain_w" && half_again "$HELP_H" "$plain_h" ||
  e2e_fail "at scale 1.5 the help window is ${HELP_W}x$HELP_H, at scale 1 ${plain_w}x$plain_h: not one and a half times as large"
end_program
echo "PASS waylandkwinscale"
