# A headless KWin Wayland session for the native Wayland cases: KWin's
# virtual backend, its seat driven through its fake input protocol by
# e2e-seat-input (a real pointer and keyboard as far as the program can
# tell), windows found through a KWin script and screenshots taken through
# its ScreenShot2 interface. A case sources it once to run itself in a
# D-Bus session of its own (e2e_kwin_session), which is where KWin's
# interfaces are, and again after lib.sh, whose screenshots it replaces. Everything started here is stopped by
# process id when the case exits.
#
# The installed kwin_wayland carries a file capability (to raise its own
# limits) that a sandbox without that capability refuses to run; a copy in
# the case's scratch folder carries none and runs anywhere.

E2E_KWIN_DIR="$(dirname "${BASH_SOURCE[0]}")"
source "$E2E_KWIN_DIR/seat.sh"

# Runs the calling case again inside a private D-Bus session; the session
# ends with it.
e2e_kwin_session() {
  if [ -z "${E2E_KWIN_SESSION:-}" ]; then
    E2E_KWIN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

# Starts KWin on a virtual output of E2E_SCREEN_SIZE, points the programs
# started from now on at it (natively: no X display) and plugs in the seat's
# pointer and keyboard. The log is kwin.log in E2E_OUT. E2E_KWIN_SCALE, where
# set, is the output's scale (1.5); the screen keeps E2E_SCREEN_SIZE in
# logical pixels, KWin's coordinates, and has that many times the device
# pixels.
e2e_start_kwin() {
  [ -n "${E2E_SEAT_INPUT:-}" ] && [ -x "$E2E_SEAT_INPUT" ] ||
    e2e_fail "no e2e-seat-input (E2E_SEAT_INPUT); scripts/setup installs what it is built from"
  local scratch width=${E2E_SCREEN_SIZE%x*} height=${E2E_SCREEN_SIZE#*x}
  scratch=$(mktemp -d)
  chmod 0700 "$scratch"
  E2E_CLEANUP_PATHS+=("$scratch")
  mkdir -m 0700 "$scratch/runtime"
  cp "$(command -v kwin_wayland)" "$scratch/kwin_wayland"
  E2E_KWIN_SCRATCH=$scratch
  E2E_KWIN_LOG=$E2E_OUT/kwin.log
  unset DISPLAY
  export XDG_RUNTIME_DIR=$scratch/runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=korva9-e2e
  # No permission checks: the fake input and the screenshots come from
  # programs that KWin does not know as its own. Script output goes to the
  # log, where e2e_kwin_windows reads it.
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
    QT_LOGGING_RULES='kwin_scripting.debug=true' QT_QPA_PLATFORM=offscreen \
    "$scratch/kwin_wayland" --virtual --no-lockscreen --no-global-shortcuts --no-kactivities \
    --socket "$WAYLAND_DISPLAY" --width "$width" --height "$height" \
    ${E2E_KWIN_SCALE:+--scale "$E2E_KWIN_SCALE"} >"$E2E_KWIN_LOG" 2>&1 &
  e2e_track $!
  e2e_poll 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || e2e_fail "KWin did not start (log: $E2E_KWIN_LOG)"
  e2e_poll 30 e2e_kwin_scripting_up || e2e_fail "KWin's scripting did not come up on the session bus"
  e2e_start_seat_input
}

e2e_kwin_scripting_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.KWin | grep -q 'boolean true'
}

# Prints one line per window that KWin manages: its caption, then a tab,
# then "x y width height" of its frame, a tab and the same of its client
# area, a tab and "true" or "false" for whether it is active. The script
# marks its lines so that lines of earlier runs are not taken for its own.
e2e_kwin_windows() {
  local mark=e2e$RANDOM$RANDOM script
  script=$E2E_KWIN_SCRATCH/$mark.js
  cat >"$script" <<EOF
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {
    var w = windows[i], f = w.frameGeometry, c = w.bufferGeometry;
    print("$mark " + w.caption + "\t" + f.x + " " + f.y + " " + f.width + " " + f.height + "\t"
          + c.x + " " + c.y + " " + c.width + " " + c.height + "\t" + w.active);
}
print("$mark-end");
EOF
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript string:"$script" string:"$mark" >/dev/null || return 1
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null || return 1
  e2e_poll 10 grep -aq "$mark-end" "$E2E_KWIN_LOG" || return 1
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.unloadScript string:"$mark" >/dev/null || true
  rm -f "$script"
  grep -a "$mark " "$E2E_KWIN_LOG" | sed "s/^.*$mark //"
}

# Prints "x y width height" of the frame of the window titled exactly
# `title`; fails while there is none.
e2e_kwin_frame_of() {
  e2e_kwin_windows | awk -F'\t' -v title="$1" '$1 == title { print $2; found = 1; exit } END { exit !found }'
}

# The same of its client area.
e2e_kwin_client_of() {
  e2e_kwin_windows | awk -F'\t' -v title="$1" '$1 == title { print $3; found = 1; exit } END { exit !found }'
}

e2e_kwin_window_shown() {
  e2e_kwin_frame_of "$1" >/dev/null
}

e2e_kwin_window_active() {
  e2e_kwin_windows | awk -F'\t' -v title="$1" '$1 == title && $4 == "true" { found = 1 } END { exit !found }'
}

# A menu is a popup of its window, which KWin lists without a caption.
e2e_kwin_menu_open() {
  e2e_kwin_windows | awk -F'\t' '$1 == "" { found = 1 } END { exit !found }'
}

# lib.sh's screenshots and screen size, for the photograph's search.
e2e_screenshot() {
  /usr/bin/python3 "$E2E_KWIN_DIR/kwinscreenshot.py" 0 0 ${E2E_SCREEN_SIZE%x*} ${E2E_SCREEN_SIZE#*x} "$1"
}

e2e_screen_size() {
  echo ${E2E_SCREEN_SIZE%x*} ${E2E_SCREEN_SIZE#*x}
}
