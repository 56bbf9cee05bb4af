# shellcheck shell=bash
# The window managers of the common desktops, started on the case's display
# in place of openbox: a case sets E2E_WINDOW_MANAGER to openbox, xfwm4,
# mutter, kwin, metacity, icewm or fluxbox before e2e_start_display. Each
# runs with a home folder of its own, so that nothing it writes there
# outlives the case, and is stopped by process id with the rest.

# Starts window manager $1 and waits until it manages the screen.
e2e_start_window_manager() {
  local name=$1 home
  home=$(mktemp -d)
  E2E_CLEANUP_PATHS+=("$home")
  case $name in
    openbox) HOME=$home openbox >/dev/null 2>&1 & ;;
    # These read their settings from, or announce themselves on, a session
    # bus, which a desktop session has and the case gives them.
    xfwm4) HOME=$home dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 & ;;
    mutter) HOME=$home dbus-run-session -- mutter --x11 --replace >/dev/null 2>&1 & ;;
    kwin) HOME=$home dbus-run-session -- kwin_x11 --replace >/dev/null 2>&1 & ;;
    metacity) HOME=$home metacity --replace >/dev/null 2>&1 & ;;
    icewm) HOME=$home icewm >/dev/null 2>&1 & ;;
    fluxbox)
      # Without a wallpaper of its own, setting the style's opens a message
      # window that would stand over the program.
      mkdir -p "$home/.fluxbox"
      echo "background: none" >"$home/.fluxbox/overlay"
      echo "session.styleOverlay: $home/.fluxbox/overlay" >"$home/.fluxbox/init"
      HOME=$home fluxbox >/dev/null 2>&1 &
      ;;
    *) e2e_fail "no window manager named $name" ;;
  esac
  e2e_track $!
  E2E_WINDOW_MANAGER_PID=$!
  e2e_poll 60 e2e_window_manager_running || e2e_fail "$name did not start"
  e2e_poll 30 e2e_window_manager_named "$name" || e2e_fail "$name did not take the screen"
  # The window managers started through a session bus run as its child;
  # stopping the bus alone would leave them to the display's end.
  local child
  for child in $(pgrep -P "$E2E_WINDOW_MANAGER_PID" 2>/dev/null); do
    e2e_track "$child"
  done
}

# Succeeds when the window manager that announced itself on the root window
# is the one named (as the case calls it).
e2e_window_manager_named() {
  local check announced
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
  announced=$(xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed 's/.*= *"//; s/"$//')
  case $1 in
    openbox) [ "$announced" = Openbox ] ;;
    xfwm4) [ "$announced" = Xfwm4 ] ;;
    mutter) [[ $announced == *utter* || $announced == GNOME* ]] ;;
    kwin) [[ $announced == KWin* ]] ;;
    metacity) [ "$announced" = Metacity ] ;;
    icewm) [[ $announced == IceWM* ]] ;;
    fluxbox) [ "$announced" = Fluxbox ] ;;
  esac
}
