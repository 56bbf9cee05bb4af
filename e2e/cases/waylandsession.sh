#!/usr/bin/env bash
# In a Wayland session (a headless weston) with an X server beside it, the
# program runs on the X server, where it places its popups itself: the main
# window, the help window and a popup appear there. Without an X server it
# runs natively and says once on standard error that the compositor places
# the popups.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

e2e_start_display

runtime=$(mktemp -d)
chmod 0700 "$runtime"
E2E_CLEANUP_PATHS+=("$runtime")
socket=korva9-e2e-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --use-pixman \
  >"$E2E_OUT/weston.log" 2>&1 &
E2E_PIDS+=($!)
e2e_poll 30 test -S "$runtime/$socket" || e2e_fail "weston did not start"

e2e_log "Wayland session with an X server: the program runs on X"
export XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM
E2E_LOG=$E2E_OUT/with-x.log e2e_start_program_and_close_help "$program"
e2e_pointer_to_board 150 305
e2e_poll 10 e2e_find_window "Protocol/Mode" >/dev/null ||
  e2e_fail "hovering did not open the popup on the X display"
e2e_exit_through_menu
[ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "the program ended with $E2E_EXIT_CODE"
if grep -q compositor "$E2E_OUT/with-x.log"; then
  e2e_fail "the program said it runs natively although an X server is there"
fi

e2e_log "Wayland session without an X server: native, with one line on standard error"
native_log=$E2E_OUT/native.log
(unset DISPLAY; exec "$program") >"$native_log" 2>&1 &
native=$!
E2E_PIDS+=($native)
e2e_poll 20 grep -q compositor "$native_log" || e2e_fail "no line about the compositor on standard error"
sleep 2   # running, not failing at start
kill -0 "$native" 2>/dev/null || e2e_fail "the program did not keep running on Wayland: $(cat "$native_log")"
kill "$native"
wait "$native" 2>/dev/null || true
[ "$(grep -c compositor "$native_log")" -eq 1 ] || e2e_fail "the line came more than once"
echo "PASS waylandsession"
