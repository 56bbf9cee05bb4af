#!/usr/bin/env bash
# In a Wayland session (a headless weston) with an X server beside it, the
# program runs on the X server, where it places its popups itself: the main
# window, the help window and a popup appear there. Without an X server it
# runs natively, says once on standard error that the compositor places the
# popups, as it does when Wayland is asked for with the X server there, and
# ends cleanly when File > Exit is chosen, here through the
# accessibility bus as a screen reader user chooses it: weston's headless
# backend takes no pointer or keys from outside.
set -euo pipefail
source "$(dirname "$0")/../atspi.sh"
e2e_atspi_session "$@"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../atspi.sh"

# Chooses File > Exit through the program's accessible menu bar once the
# program is on the accessibility bus; fails when it does not get there
# within 30 s.
exit_through_accessibility() {
  /usr/bin/python3 - <<'PY'
import sys, time
import pyatspi

def find(accessible, role, name):
    if accessible.getRoleName() == role and accessible.name == name:
        return accessible
    for child in accessible:
        found = child is not None and find(child, role, name)
        if found:
            return found
    return None

deadline = time.monotonic() + 30
while True:
    program = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "korva9-setup"), None)
    file_menu = program and find(program, "menu item", "File")
    exit_entry = file_menu and find(file_menu, "menu item", "Exit")
    if exit_entry:
        break
    if time.monotonic() > deadline:
        sys.exit("no File > Exit of korva9-setup on the accessibility bus")
    time.sleep(0.2)
action = exit_entry.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names and "press" not in names:
    sys.exit(f"File > Exit offers no press action: {names}")
action.doAction(names.index("Press") if "Press" in names else names.index("press"))
PY
}

e2e_start_display

runtime=$(mktemp -d)
chmod 0700 "$runtime"
E2E_CLEANUP_PATHS+=("$runtime")
socket=korva9-e2e-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --use-pixman \
  >"$E2E_OUT/weston.log" 2>&1 &
e2e_track $!
e2e_poll 30 test -S "$runtime/$socket" || e2e_fail "weston did not start"

e2e_log "Wayland session with an X server: the program runs on X"
export XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM
E2E_LOG=$E2E_OUT/with-x.log
e2e_start_program_and_close_help "$program"
e2e_pointer_to_board 150 305
e2e_poll 10 e2e_find_window "Protocol/Mode" >/dev/null ||
  e2e_fail "hovering did not open the popup on the X display"
e2e_exit_program
if grep -q compositor "$E2E_LOG"; then
  e2e_fail "the program said it runs natively although an X server is there"
fi

e2e_log "Wayland session without an X server: native, with one line on standard error"
e2e_start_atspi
E2E_LOG=$E2E_OUT/native.log
# Qt's Wayland plugin keeps the compositor's objects it bound (and the EGL
# driver its caches) to the end of the process, so a sanitized build's leak
# check would report Qt's plugin, not the program; the run on X above keeps
# the leak check for the program's own memory. Other checks stay on.
e2e_start_program env -u DISPLAY ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
exit_through_accessibility || e2e_fail "the program could not be ended through its menu (log: $E2E_LOG)"
e2e_wait_program_end 30
[ "$(grep -c compositor "$E2E_LOG")" -eq 1 ] || e2e_fail "no single line about the compositor on standard error"

e2e_log "Wayland asked for with an X server there: native, with the same one line"
E2E_LOG=$E2E_OUT/forced-native.log
e2e_start_program env QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program"
exit_through_accessibility || e2e_fail "the program could not be ended through its menu (log: $E2E_LOG)"
e2e_wait_program_end 30
[ "$(grep -c compositor "$E2E_LOG")" -eq 1 ] ||
  e2e_fail "a run forced onto Wayland did not say once that the compositor places the popups (log: $E2E_LOG)"
echo "PASS waylandsession"
