#!/usr/bin/env bash
# Natively on Wayland under mutter, with a real pointer and keyboard on its
# seat: the program says once that the compositor places the popups;
# hovering a settings circle opens its popup, which mutter puts on the
# screen, and it stays while the pointer rests on the circle; leaving
# closes it and hovering again opens it again; File > Exit from the
# keyboard ends the program with exit code 0.
# e2e-main-tree-only
set -euo pipefail
source "$(dirname "$0")/../mutter.sh"
e2e_mutter_session "$@"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../mutter.sh"
source "$(dirname "$0")/../native.sh"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
E2E_SCREEN_SIZE=1280x1024

help="Instructions for Settings utility"
# KEY_F4 of the kernel's key codes.
key_f4=62
has_keyboard() { e2e_mutter_window_active "$1"; }
# The File menu is a popup, which the accessibility tree does not list as a
# window: it is open once the main window's corner under its menu bar,
# which fills the screen's top left, shows something else.
menu_closed() { closed_menu=$(e2e_mutter_region_sum 8 60 150 40); }
menu_open() { [ "$(e2e_mutter_region_sum 8 60 150 40)" != "$closed_menu" ]; }

e2e_start_mutter
# Qt's Wayland plugin keeps what it bound to the end of the process, which
# a sanitized build's leak check would report; see waylandsession.sh.
e2e_start_program env QT_QPA_PLATFORM=wayland \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
# Until a popup can open, a window is shown as soon as the program lists it.
shown() { e2e_mutter_window_listed "$1"; }
e2e_native_started

e2e_log "mutter's binding for closing a window, Alt+F4, closes the help window"
e2e_poll 10 e2e_mutter_window_active "$help" || e2e_fail "the help window did not get the keyboard"
e2e_seat_keys "$E2E_KEY_ALT" "$key_f4"
e2e_poll 10 e2e_not e2e_mutter_window_listed "$help" || e2e_fail "the help window did not close when mutter closed it"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: $E2E_OUT/board.png)"
e2e_log "photograph at $PHOTO_X,$PHOTO_Y"

# I/O Voltage's circle on the picture panel.
io_x=347 io_y=268
# A bare place left of the photograph, on the main window.
bare_x=$((PHOTO_X - 150)) bare_y=$((PHOTO_Y + 200))
e2e_seat_glide "$bare_x" "$bare_y"
# What the screen shows round the photograph with no popup open; the
# photograph itself shows which circle the pointer is on.
e2e_poll 10 e2e_not e2e_mutter_window_listed "I/O Voltage" || e2e_fail "a popup opened by itself"
bare=$(e2e_mutter_sum_outside "$PHOTO_X" "$PHOTO_Y" 400 400)
# A popup shows when the program lists it and mutter has put it on the
# screen, and is gone when neither holds.
on_screen() { [ "$(e2e_mutter_sum_outside "$PHOTO_X" "$PHOTO_Y" 400 400)" != "$bare" ]; }
shown() { e2e_mutter_window_listed "$1" && on_screen; }
gone() { ! e2e_mutter_window_listed "$1" && ! on_screen; }

e2e_native_hover_rounds "I/O Voltage" "$io_x" "$io_y"
e2e_native_exit_by_menu
echo "PASS waylandmutter"
