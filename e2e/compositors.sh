# shellcheck shell=bash
# Wayland compositors for the real-window cases, each with real seat input:
# weston on an Xvfb (its X11 backend), where xdotool on the Xvfb is the
# seat's pointer and keyboard and XWayland serves X clients. Sourced after
# lib.sh; everything started is stopped by process id with the rest.

# Starts weston with XWayland inside the Xvfb that DISPLAY names, its output
# as large as that screen. Afterwards E2E_SEAT_DISPLAY names the Xvfb (the
# seat: pointer, keys, screenshots of what weston shows) and DISPLAY,
# WAYLAND_DISPLAY and XDG_SESSION_TYPE are those of the session weston
# offers its clients.
e2e_start_weston_xwayland() {
  local width height runtime home socket=korva9-e2e-$$ log=$E2E_OUT/weston.log
  read -r width height < <(e2e_screen_size)
  runtime=$(mktemp -d) home=$(mktemp -d)
  chmod 0700 "$runtime"
  E2E_CLEANUP_PATHS+=("$runtime" "$home")
  # Windows that close fade out while still taking the pointer: a case
  # would meet a popup that it closed.
  mkdir -p "$home/.config"
  printf '[shell]\nclose-animation=none\nanimation=none\nstartup-animation=none\n' >"$home/weston.ini"
  HOME=$home XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so \
    --width="$width" --height="$height" --socket="$socket" --use-pixman --xwayland --config="$home/weston.ini" >"$log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_poll 30 test -S "$runtime/$socket" || e2e_fail "weston did not start (log: $log)"
  e2e_poll 30 grep -q 'xserver listening on display' "$log" || e2e_fail "weston offers no XWayland (log: $log)"
  E2E_SEAT_DISPLAY=$DISPLAY
  export DISPLAY
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n1)
  export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
  unset QT_QPA_PLATFORM
}

# xdotool's input and screenshots go to the seat: the X server the program
# sees (XWayland) takes no input from outside that the compositor would
# know of, and its root window is not the screen. Questions (windows, the
# pointer as the program's X server sees it) go to the program's display.
e2e_use_seat_input() {
  xdotool() {
    case $1 in
      mousemove | click | key | keydown | keyup | mousedown | mouseup) DISPLAY=$E2E_SEAT_DISPLAY command xdotool "$@" ;;
      *) command xdotool "$@" ;;
    esac
  }
  e2e_screenshot() {
    DISPLAY=$E2E_SEAT_DISPLAY import -window root "$1"
  }
  e2e_screen_size() {
    DISPLAY=$E2E_SEAT_DISPLAY xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}'
  }
}
