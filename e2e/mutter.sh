# A headless mutter session for a native Wayland case: mutter's headless
# backend with one virtual monitor, its seat and its screen reached through
# its RemoteDesktop and ScreenCast interfaces by mutterseat.py, a real
# pointer and keyboard as far as the program can tell. mutter lists no
# windows without the desktop shell on top of it, so the program's windows
# are read from its accessibility tree and checked on the screen. A case
# sources it once to run itself in a D-Bus session of its own
# (e2e_mutter_session), where mutter's interfaces are, and again after
# lib.sh, whose screenshots it replaces. Everything started here is stopped
# by process id when the case exits.

E2E_MUTTER_DIR="$(dirname "${BASH_SOURCE[0]}")"
source "$E2E_MUTTER_DIR/seat.sh"

# Runs the calling case again inside a private D-Bus session; the session
# ends with it.
e2e_mutter_session() {
  if [ -z "${E2E_MUTTER_SESSION:-}" ]; then
    E2E_MUTTER_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

# Starts mutter on a virtual monitor of E2E_SCREEN_SIZE, points the programs
# started from now on at it (natively: no X display, no Xwayland) and plugs
# in the seat. The screen cast needs PipeWire, and its stream a session
# manager that links it to the seat's reader. The log is mutter.log in
# E2E_OUT.
e2e_start_mutter() {
  local tool
  for tool in mutter pipewire wireplumber /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || e2e_fail "no $tool; scripts/setup installs it"
  done
  local scratch
  scratch=$(mktemp -d)
  chmod 0700 "$scratch"
  E2E_CLEANUP_PATHS+=("$scratch")
  mkdir -m 0700 "$scratch/home" "$scratch/runtime"
  E2E_MUTTER_SCRATCH=$scratch
  unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=korva9-e2e
  # The window list: Qt programs started from now on publish their windows
  # on the accessibility bus.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  e2e_track $!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  pipewire >"$E2E_OUT/pipewire.log" 2>&1 &
  e2e_track $!
  wireplumber >"$E2E_OUT/wireplumber.log" 2>&1 &
  e2e_track $!
  mutter --wayland --headless --no-x11 --virtual-monitor "$E2E_SCREEN_SIZE" \
    --wayland-display "$WAYLAND_DISPLAY" >"$E2E_OUT/mutter.log" 2>&1 &
  e2e_track $!
  e2e_poll 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || e2e_fail "mutter did not start (log: $E2E_OUT/mutter.log)"
  e2e_poll 30 e2e_mutter_up || e2e_fail "mutter's remote desktop did not come up on the session bus"
  E2E_SEAT_INPUT=$E2E_MUTTER_DIR/mutterseat.py
  e2e_start_seat_input /usr/bin/python3
}

e2e_mutter_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop | grep -q 'boolean true'
}

# Prints one line per window of the program that shows: its accessible
# name, which is its title and for a settings popup also ", N of M", a tab,
# and "true" or "false" for whether it is the active window.
e2e_mutter_windows() {
  /usr/bin/python3 -c '
import pyatspi

for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "korva9-setup":
        continue
    for window in app:
        states = window.getState() if window is not None else None
        if states and states.contains(pyatspi.STATE_SHOWING):
            print("%s\t%s" % (window.name, str(states.contains(pyatspi.STATE_ACTIVE)).lower()))'
}

e2e_mutter_window_listed() {
  e2e_mutter_windows | awk -F'\t' -v title="$1" '
    $1 == title || index($1, title ", ") == 1 { found = 1 } END { exit !found }'
}

e2e_mutter_window_active() {
  e2e_mutter_windows | awk -F'\t' -v title="$1" '$1 == title && $2 == "true" { found = 1 } END { exit !found }'
}

# A checksum of what the screen shows in the rectangle x, y, width, height.
e2e_mutter_region_sum() {
  local shot
  shot=$(mktemp --tmpdir="$E2E_MUTTER_SCRATCH" --suffix=.png)
  e2e_screenshot "$shot" && convert "$shot" -crop "${3}x${4}+${1}+${2}" +repage rgb:- | md5sum
  rm -f "$shot"
}

# A checksum of the screen with the rectangle x, y, width, height painted
# over: of everything but that.
e2e_mutter_sum_outside() {
  local shot
  shot=$(mktemp --tmpdir="$E2E_MUTTER_SCRATCH" --suffix=.png)
  e2e_screenshot "$shot" &&
    convert "$shot" -fill black -draw "rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))" rgb:- | md5sum
  rm -f "$shot"
}

# lib.sh's screenshots and screen size, for the photograph's search. Qt
# draws the frame of the main window itself, mutter drawing none, and keeps
# its sides, 3 pixels wide, when mutter maximises the window to the screen:
# the screenshots paint them over in white, as the window's inside is, for
# the photograph's search reads the middle row from edge to edge.
e2e_screenshot() {
  local width=${E2E_SCREEN_SIZE%x*} height=${E2E_SCREEN_SIZE#*x}
  e2e_seat shot "$1" &&
    mogrify -fill white -draw "rectangle 0,0 2,$((height - 1))" \
      -draw "rectangle $((width - 3)),0 $((width - 1)),$((height - 1))" "$1"
}

e2e_screen_size() {
  echo ${E2E_SCREEN_SIZE%x*} ${E2E_SCREEN_SIZE#*x}
}
