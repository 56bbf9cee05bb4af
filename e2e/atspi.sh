# The accessibility bus for real-window tests that read what a screen
# reader reads. Source it after lib.sh, from a case that runs itself under
# e2e_atspi_session first.

E2E_ATSPI_TREE="$(dirname "${BASH_SOURCE[0]}")/accessibility_tree.py"

# Runs the calling case again inside a private D-Bus session, which is
# where the accessibility bus announces itself; the session ends with it.
e2e_atspi_session() {
  if [ -z "${E2E_ATSPI_SESSION:-}" ]; then
    E2E_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

# Starts the accessibility bus and has Qt programs started from now on
# publish their widgets on it, as they do when a screen reader runs.
e2e_start_atspi() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  e2e_track $!
  e2e_poll 10 e2e_atspi_bus_up || e2e_fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Asks the session bus who owns the name; asking the name itself would have
# the session bus start a second launcher of its own.
e2e_atspi_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

# Runs the tree reader with the system Python, which carries pyatspi.
e2e_atspi() {
  /usr/bin/python3 "$E2E_ATSPI_TREE" "$@"
}
