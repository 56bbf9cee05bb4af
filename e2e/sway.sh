# A headless sway session for the native Wayland cases: sway's headless
# backend with no input devices of its own, its seat driven through the
# wlroots virtual pointer and virtual keyboard by e2e-seat-input (a real
# pointer and keyboard as far as the program can tell), windows found in
# `swaymsg -t get_tree` and screenshots taken with grim. A case sources it
# after lib.sh, whose screenshots it replaces. Everything started here is
# stopped by process id when the case exits.
#
# sway does not run as root. Run as root, as CI runs, sway and every client
# of it (the program, e2e-seat-input, swaymsg, grim) run as nobody, with a
# home and a runtime folder of that user's in the case's scratch folder;
# e2e_sway_as runs a command so. A program that user cannot run where it
# lies, in a build tree below a folder closed to others, is copied into the
# scratch folder first (e2e_sway_runnable).

E2E_SWAY_DIR="$(dirname "${BASH_SOURCE[0]}")"
source "$E2E_SWAY_DIR/seat.sh"
E2E_SWAY_AS=()

# Starts sway on a headless output of E2E_SCREEN_SIZE, points the programs
# started from now on at it (natively: no X display) and plugs in the seat's
# pointer and keyboard. The log is sway.log in E2E_OUT. Its one binding,
# sway's own for closing the focused window, is Super+Shift+Q. Tiled
# windows, such as the main window that sway spreads over the whole screen,
# keep their title bars but get no border at the screen's edges, where the
# photograph's search reads the middle row from edge to edge.
e2e_start_sway() {
  [ -n "${E2E_SEAT_INPUT:-}" ] && [ -x "$E2E_SEAT_INPUT" ] ||
    e2e_fail "no e2e-seat-input (E2E_SEAT_INPUT); scripts/setup installs what it is built from"
  command -v sway >/dev/null && command -v grim >/dev/null || e2e_fail "no sway or grim; scripts/setup installs them"
  local scratch
  scratch=$(mktemp -d)
  chmod 0700 "$scratch"
  E2E_CLEANUP_PATHS+=("$scratch")
  mkdir -m 0700 "$scratch/home" "$scratch/runtime"
  cat >"$scratch/config" <<EOF
output HEADLESS-1 resolution $E2E_SCREEN_SIZE position 0 0
xwayland disable
default_border normal 0
bindsym Mod4+Shift+q kill
EOF
  if [ "$(id -u)" -eq 0 ]; then
    E2E_SWAY_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown -R nobody:nogroup "$scratch"
  fi
  E2E_SWAY_SCRATCH=$scratch
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_SESSION_TYPE=wayland
  # Software rendering: no GPU on a CI machine. Started without a shell
  # function in between, so that the process id is sway's own.
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${E2E_SWAY_AS[@]}" sway -c "$scratch/config" >"$E2E_OUT/sway.log" 2>&1 &
  e2e_track $!
  e2e_poll 30 e2e_sway_sockets || e2e_fail "sway did not start (log: $E2E_OUT/sway.log)"
  e2e_sway_sockets
  e2e_poll 30 e2e_sway_as swaymsg -t get_version >/dev/null || e2e_fail "sway does not answer on $SWAYSOCK"
  E2E_SEAT_INPUT=$(e2e_sway_runnable "$E2E_SEAT_INPUT")
  SEAT_INPUT_LAYOUT=$E2E_SCREEN_SIZE e2e_start_seat_input "${E2E_SWAY_AS[@]}"
}

# Runs a command as the user that sway runs as.
e2e_sway_as() {
  "${E2E_SWAY_AS[@]}" "$@"
}

# Sets WAYLAND_DISPLAY and SWAYSOCK to sway's sockets; fails while they are
# not there.
e2e_sway_sockets() {
  local socket ipc=""
  for socket in "$XDG_RUNTIME_DIR"/wayland-* "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
    [ -S "$socket" ] || continue
    case $socket in
      */wayland-*) export WAYLAND_DISPLAY=${socket##*/} ;;
      *) ipc=$socket ;;
    esac
  done
  [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "$ipc" ] && export SWAYSOCK=$ipc
}

# Prints the path of a program that the user sway runs as can run: the
# program's own, or a copy in the scratch folder where that user cannot
# reach it.
e2e_sway_runnable() {
  if e2e_sway_as test -r "$1" -a -x "$1"; then
    echo "$1"
    return
  fi
  local copy
  copy=$E2E_SWAY_SCRATCH/bin/$(basename "$1")
  mkdir -p "$E2E_SWAY_SCRATCH/bin"
  cp "$1" "$copy"
  chmod 0755 "$E2E_SWAY_SCRATCH/bin" "$copy"
  chown -R --reference="$E2E_SWAY_SCRATCH" "$E2E_SWAY_SCRATCH/bin"
  e2e_log "$1 is closed to the user sway runs as; running a copy, $copy"
  echo "$copy"
}

# Prints one line per window in sway's tree: its title, then a tab, then
# "x y width height" of its client area on the screen, a tab and "true" or
# "false" for whether it has the keyboard.
e2e_sway_windows() {
  e2e_sway_as swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys

def walk(node):
    if node.get("type") in ("con", "floating_con") and node.get("pid") and node.get("visible"):
        rect, window = node["rect"], node["window_rect"]
        print("%s\t%d %d %d %d\t%s" % (node["name"], rect["x"] + window["x"], rect["y"] + window["y"],
                                       window["width"], window["height"], str(node["focused"]).lower()))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)

walk(json.load(sys.stdin))'
}

# Prints "x y width height" of the client area of the window titled exactly
# `title`; fails while there is none.
e2e_sway_client_of() {
  e2e_sway_windows | awk -F'\t' -v title="$1" '$1 == title { print $2; found = 1; exit } END { exit !found }'
}

e2e_sway_window_shown() {
  e2e_sway_client_of "$1" >/dev/null
}

e2e_sway_window_focused() {
  e2e_sway_windows | awk -F'\t' -v title="$1" '$1 == title && $3 == "true" { found = 1 } END { exit !found }'
}

# A checksum of what the screen shows in the rectangle x, y, width, height.
e2e_sway_region_sum() {
  local shot
  shot=$(mktemp --suffix=.png)
  e2e_screenshot "$shot" && convert "$shot" -crop "${3}x${4}+${1}+${2}" +repage rgb:- | md5sum
  rm -f "$shot"
}

# lib.sh's screenshots and screen size, for the photograph's search.
e2e_screenshot() {
  e2e_sway_as grim -t png - >"$1"
}

e2e_screen_size() {
  echo ${E2E_SCREEN_SIZE%x*} ${E2E_SCREEN_SIZE#*x}
}
