# Shared steps of the real-window tests: a virtual X server with a window
# manager (openbox, or the one E2E_WINDOW_MANAGER names, see
# windowmanagers.sh), the program under test, pointer and keyboard through xdotool and
# screenshots through ImageMagick. Everything started here is stopped by
# process id when the calling script exits.
#
# Run as a test (CTest sets E2E_CASE_CHECKS=1), a case also fails when it
# leaves the program running instead of ending it as a user does, and when
# the program's log holds a Qt warning the case did not declare.

# What the case started, stopped by process id at its end, with each
# process's start time: ids come round again quickly on a busy machine, and
# the clean-up must not signal whatever took over the id of a process of
# the case that ended meanwhile. Add to them with e2e_track.
E2E_PIDS=()
declare -gA E2E_PID_STARTS=()
E2E_SCREEN_SIZE=${E2E_SCREEN_SIZE:-1024x768}
E2E_PROGRAM_PID=""
# Extended regular expressions, one per warning a case expects the program
# to print; cases add theirs before the program ends.
E2E_EXPECTED_WARNINGS=()
# The board's nine circles: title, then the circle's bounds
# on the picture panel (left top width height).
E2E_BOARD_CIRCLES=(
  "Protocol/Mode|126 292 100 26"
  "IDE Connector|380 9 16 137"
  "Power / Reset|377 159 22 33"
  "LVDS Floppy Connector|376 194 24 82"
  "COM2|299 287 48 24"
  "I/O Voltage|337 252 20 33"
  "PC/104+ Connector|79 237 221 47"
  "PC/104 Connector|52 6 282 47"
  "Power Connector|370 300 30 73"
)
# Files and folders of the case's own that the exit trap removes.
E2E_CLEANUP_PATHS=()

# SIGTERM is only the clean-up after a failure: a passing case has ended the
# program itself and checked how it ended.
# A case stopped from outside says so: the exit trap runs then as well,
# with the status of the last command, and would report something else.
trap 'echo "FAIL: the case was stopped by SIGTERM" >&2; exit 143' TERM

e2e_cleanup() {
  local status=$?
  if [ "$status" -eq 0 ] && [ "${E2E_CASE_CHECKS:-0}" = 1 ]; then
    if [ -n "$E2E_PROGRAM_PID" ]; then
      echo "FAIL: the case left the program running; end it with e2e_exit_program" >&2
      status=1
    elif ! e2e_program_log_clean; then
      status=1
    fi
  fi
  e2e_stop_started
  [ -z "${E2E_RUNTIME_DIR:-}" ] || rm -rf "$E2E_RUNTIME_DIR"
  [ -z "${E2E_TEMPORARY_LOG:-}" ] || rm -f "$E2E_TEMPORARY_LOG"
  [ ${#E2E_CLEANUP_PATHS[@]} -eq 0 ] || rm -rf "${E2E_CLEANUP_PATHS[@]}"
  exit "$status"
}
trap e2e_cleanup EXIT

# Stops everything started so far and goes on; a case that runs several
# displays one after another calls it between them. Only the exit trap
# ends the case.
e2e_stop_started() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    e2e_process_is_ours "$pid" && kill "$pid" 2>/dev/null || true
  done
  for pid in "${E2E_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  E2E_PIDS=()
  E2E_PID_STARTS=()
}

# Adds processes, by id, to those the clean-up stops: e2e_track $!
e2e_track() {
  local pid
  for pid in "$@"; do
    E2E_PIDS+=("$pid")
    E2E_PID_STARTS[$pid]=$(e2e_process_start "$pid" || echo ended)
  done
}

# Prints when process `pid` started, in clock ticks since boot (the 22nd
# field of its stat, counted after the name, which may hold blanks and
# parentheses); fails when there is no such process.
e2e_process_start() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  read -r -a fields <<<"${stat##*) }"
  echo "${fields[19]}"
}

# Succeeds while `pid` is still the process that e2e_track recorded.
e2e_process_is_ours() {
  local start
  start=$(e2e_process_start "$1") || return 1
  [ "$start" = "${E2E_PID_STARTS[$1]:-}" ]
}

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_log() {
  echo "e2e: $*" >&2
}

# Polls `command...` every 0.1 s until it succeeds or `seconds` pass, however
# long each try takes.
e2e_poll() {
  local seconds=$1; shift
  local deadline=$(($(e2e_now_ms) + seconds * 1000))
  while :; do
    if "$@" 2>/dev/null; then return 0; fi
    (($(e2e_now_ms) < deadline)) || return 1
    sleep 0.1
  done
}

# Prints the time in milliseconds.
e2e_now_ms() {
  local now=${EPOCHREALTIME/[.,]/}
  echo $((now / 1000))
}

e2e_not() {
  ! "$@"
}

e2e_start_display() {
  e2e_start_x_server
  if [ -n "${E2E_WINDOW_MANAGER:-}" ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/windowmanagers.sh"
    e2e_start_window_manager "$E2E_WINDOW_MANAGER"
  else
    openbox >/dev/null 2>&1 &
    e2e_track $!
    e2e_poll 30 e2e_window_manager_running || e2e_fail "openbox did not start"
  fi
  # The pointer starts mid-screen, where the program's window will appear.
  xdotool mousemove 1 1
}

# Starts an Xvfb of E2E_SCREEN_SIZE without a window manager and points
# DISPLAY at it.
e2e_start_x_server() {
  # A desktop session has a private runtime directory; without one Qt warns.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    E2E_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$E2E_RUNTIME_DIR
  fi
  # The server picks a free display number itself and reports it, so that
  # runs started at the same time never race for one.
  local number_file
  number_file=$(mktemp)
  # Without -noreset the server resets whenever its last client leaves, and
  # a client connecting in that moment (the window manager, right after the
  # readiness probe) is turned away.
  Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN_SIZE}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  e2e_track $!
  e2e_poll 30 test -s "$number_file" || e2e_fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$number_file")"
  rm -f "$number_file"
  e2e_poll 30 xdpyinfo >/dev/null || e2e_fail "Xvfb does not answer on $DISPLAY"
}

e2e_window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Starts the program with its standard output and error in E2E_LOG (by
# default program.log in E2E_OUT). Every Qt message is written with a prefix
# of its kind ("qt-warning ..."), so that the log can be checked for them.
e2e_start_program() {
  if [ -z "${E2E_LOG:-}" ]; then
    if [ -n "${E2E_OUT:-}" ]; then
      E2E_LOG=$E2E_OUT/program.log
    else
      E2E_LOG=$(mktemp) E2E_TEMPORARY_LOG=$E2E_LOG
    fi
  fi
  QT_MESSAGE_PATTERN='qt-%{type} %{if-category}%{category}: %{endif}%{message}' \
    "$@" >"$E2E_LOG" 2>&1 &
  E2E_PROGRAM_PID=$!
  e2e_track "$E2E_PROGRAM_PID"
}

# Fails unless the running program (Qt Designer) mapped the component
# set's plugin and library from the build tree `build`, and no other copy of
# the plugin: with the packages installed, Qt Designer loads the installed
# plugin as well, and a case would not know which one it tests.
e2e_expect_build_tree_plugin() {
  local maps=/proc/$E2E_PROGRAM_PID/maps built library others
  built=$(readlink -f "$1/plugins/designer/libsetupctrlsplugin.so")
  library=$(readlink -f "$1/setupctrls")/libSetupCtrls.so
  grep -qF " $built" "$maps" || e2e_fail "Qt Designer did not load the build tree's plugin $built"
  grep -qF " $library" "$maps" || e2e_fail "the plugin did not use the build tree's library $library"
  others=$(awk '$6 ~ /libsetupctrlsplugin\.so$/ {print $6}' "$maps" | grep -vxF "$built" | sort -u || true)
  [ -z "$others" ] ||
    e2e_fail "Qt Designer loaded another copy of the plugin too ($others); remove the installed libsetupctrls-dev to test the build tree's"
}

# After its exit code was collected the program's id may be given to another
# process, which the clean-up must not stop.
e2e_forget_program() {
  local pid kept=()
  for pid in "${E2E_PIDS[@]}"; do
    [ "$pid" = "$E2E_PROGRAM_PID" ] || kept+=("$pid")
  done
  E2E_PIDS=("${kept[@]}")
  unset 'E2E_PID_STARTS[$E2E_PROGRAM_PID]'
  E2E_PROGRAM_PID=""
}

e2e_program_running() {
  [ -n "$E2E_PROGRAM_PID" ] && e2e_process_is_ours "$E2E_PROGRAM_PID"
}

# Succeeds when the program's log holds no Qt warning, critical or fatal
# message other than those matching E2E_EXPECTED_WARNINGS; prints the others.
# The clean-up runs it for every case; a case that declares a warning adds
# its pattern with E2E_EXPECTED_WARNINGS+=('QWidget::setGeometry: ...').
e2e_program_log_clean() {
  [ -n "${E2E_LOG:-}" ] && [ -f "$E2E_LOG" ] || return 0
  local unexpected pattern
  unexpected=$(grep -E '^qt-(warning|critical|fatal) ' "$E2E_LOG" || true)
  for pattern in "${E2E_EXPECTED_WARNINGS[@]}"; do
    unexpected=$(grep -Ev -e "$pattern" <<<"$unexpected" || true)
  done
  [ -z "$unexpected" ] && return 0
  echo "FAIL: the program printed Qt warnings the case does not expect:" >&2
  echo "$unexpected" >&2
  return 1
}

# Collects the ended program's exit code and fails unless it is 0 and the
# log is clean. Call it in the shell that started the program, not in
# $(...): only that shell can collect the exit code.
e2e_check_program_ended() {
  E2E_EXIT_CODE=0
  wait "$E2E_PROGRAM_PID" || E2E_EXIT_CODE=$?
  e2e_forget_program
  [ "$E2E_EXIT_CODE" -eq 0 ] || e2e_fail "the program ended with exit code $E2E_EXIT_CODE (log: $E2E_LOG)"
  e2e_program_log_clean || e2e_fail "the program printed unexpected Qt warnings"
}

# For a program that ends by itself: waits up to `seconds` for it to end,
# then checks as e2e_check_program_ended does.
e2e_wait_program_end() {
  local seconds=${1:-30}
  e2e_poll "$seconds" e2e_not e2e_program_running || e2e_fail "the program did not end within $seconds s"
  e2e_check_program_ended
}

# Prints $1 with every character that a regular expression gives a meaning
# to escaped.
e2e_regex_escape() {
  sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1"
}

# Prints the id of a visible window whose title is exactly $1. xdotool
# matches a regular expression and ignores case; the title is escaped for
# it and each candidate's name compared as it is.
e2e_find_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$(e2e_regex_escape "$1")\$" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Prints the id of the visible window titled exactly `title`.
e2e_wait_window() {
  local title=$1 seconds=${2:-20}
  e2e_poll "$seconds" e2e_find_window "$title" >/dev/null || e2e_fail "no window \"$title\""
  e2e_find_window "$title"
}

e2e_window_gone() {
  ! e2e_find_window "$1" >/dev/null
}

# Prints "x y width height" of a window's client area on the screen.
e2e_window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF}
    END {print x, y, w, h}'
}

e2e_window_maximised() {
  xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT' &&
    xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ'
}

e2e_screenshot() {
  import -window root "$1"
}

# Prints "r g b" of one pixel of an image file.
e2e_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:
}

# Prints "first count" of the non-white run along one screen row of an image:
# where it starts and how many pixels lie from its first to its last.
e2e_row_extent() {
  convert "$1" -crop "${3}x1+${2}+${4}" +repage txt:- | awk -F'[,: ]+' '
    NR > 1 && $0 !~ /#FFFFFF|#FEFEFE/ { if (first == "") first = $1; last = $1 }
    END { if (first == "") print -1, 0; else print first, last - first + 1 }'
}

# Same along one screen column: "first count" of the non-white run.
e2e_column_extent() {
  convert "$1" -crop "1x${3}+${2}+${4}" +repage txt:- | awk -F'[,: ]+' '
    NR > 1 && $0 !~ /#FFFFFF|#FEFEFE/ { if (first == "") first = $2; last = $2 }
    END { if (first == "") print -1, 0; else print first, last - first + 1 }'
}

# Starts the program, waits for its help window, which comes up by itself,
# and closes it through the window manager so the board is in full view.
# Sets PHOTO_X and PHOTO_Y to where the picture panel's client area starts
# on the screen.
e2e_start_program_and_close_help() {
  e2e_start_program "$1"
  MAIN_WINDOW=$(e2e_wait_window Setup 30)
  local help
  help=$(e2e_wait_window "Instructions for Settings utility" 30)
  e2e_activate_window "$help"
  # Not every window manager binds Alt+F4 without its desktop's services,
  # and openbox's binding acts on its own idea of the focus, which lags the
  # activation now and then; every one closes a window that a pager asks it
  # to close.
  wmctrl -i -c "$help"
  e2e_poll 10 e2e_window_gone "Instructions for Settings utility" || e2e_fail "help window did not close"
  e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: ${E2E_OUT:-/tmp}/board.png)"
}

# Prints "width height" of the screen.
e2e_screen_size() {
  xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}'
}

# Takes a screenshot (board.png in E2E_OUT) and sets PHOTO_X and PHOTO_Y to
# the top-left corner of the photograph on it; fails while the screen does
# not show it: 400 pixels (times E2E_SCALE) wide across the middle row, its
# top edge white above and as wide. The photograph fills the middle of the
# screen; popups beside it may cover its lower part and the screen below.
e2e_locate_photograph() {
  local shot=${E2E_OUT:-/tmp}/board.png
  e2e_screenshot "$shot" || return 1
  local width height x first count top side=$((400 * E2E_SCALE))
  read -r width height < <(e2e_screen_size)
  read -r x count < <(e2e_row_extent "$shot" 0 "$width" $((height / 2)))
  e2e_about "$count" "$side" || return 1
  # From below the menu bar and the title, which lie in the top 100 pixels,
  # down to the middle row.
  read -r first count < <(e2e_column_extent "$shot" $((x + 3)) $((height / 2 - 100)) 100)
  ((first >= 0 && first + count == height / 2 - 100)) || return 1
  top=$((first + 100))
  read -r first count < <(e2e_row_extent "$shot" "$x" "$side" "$top")
  ((first == 0)) && e2e_about "$count" "$side" || return 1
  PHOTO_X=$x PHOTO_Y=$top
}

# Succeeds when `value` lies within 1 % of `expected`.
e2e_about() {
  local slack=$(($2 / 100))
  [ "$1" -ge $(($2 - slack)) ] && [ "$1" -le $(($2 + slack)) ]
}

# Moves the pointer to a point given in the picture panel's coordinates.
e2e_pointer_to_board() {
  e2e_move_pointer $((PHOTO_X + $1)) $((PHOTO_Y + $2))
}

e2e_move_pointer() {
  xdotool mousemove "$1" "$2"
  e2e_poll 5 e2e_pointer_at "$1" "$2" || e2e_fail "pointer did not reach $1,$2"
}

e2e_pointer_at() {
  xdotool getmouselocation --shell | grep -qx "X=$1" &&
    xdotool getmouselocation --shell | grep -qx "Y=$2"
}

# Prints "x y width height" of the client area of the visible window titled
# exactly `title`.
e2e_client_of() {
  e2e_window_geometry "$(e2e_find_window "$1")"
}

e2e_click() {
  e2e_move_pointer "$1" "$2"
  xdotool click 1
}

# Succeeds when the pixel of a fresh screenshot at x, y is near r, g, b.
e2e_pixel_near() {
  local shot=${E2E_OUT:-/tmp}/probe.png
  e2e_screenshot "$shot"
  local r g b
  read -r r g b < <(e2e_pixel "$shot" "$1" "$2")
  local dr=$((r - $3)) dg=$((g - $4)) db=$((b - $5))
  [ "${dr#-}" -le 24 ] && [ "${dg#-}" -le 24 ] && [ "${db#-}" -le 24 ]
}

# Prints the id of every visible window, one per line, sorted as text.
e2e_visible_windows() {
  # A window that vanishes while xdotool looks at it fails the whole search;
  # the next search no longer meets it.
  local windows
  for _ in 1 2 3 4 5; do
    if windows=$(xdotool search --onlyvisible --name '' 2>/dev/null); then
      LC_ALL=C sort -u <<<"$windows"
      return 0
    fi
  done
  return 1
}

# Prints "id title" for every visible window that has a title, the id in
# hexadecimal. Two X requests in all, however many windows there are.
e2e_visible_titled_windows() {
  local visible
  visible=$(printf '0x%x\n' $(e2e_visible_windows))
  xwininfo -root -tree | awk -v visible="$visible" '
    BEGIN { n = split(visible, ids, "\n"); for (i = 1; i <= n; i++) shown[ids[i]] = 1 }
    $1 in shown && $2 ~ /^"/ {
      title = substr($0, index($0, "\"") + 1)
      print $1, substr(title, 1, index(title, "\":") - 1)
    }'
}

# Prints the title of every visible window that has one, is not among the
# titles given and is managed by the window manager, one per line. Qt's menu
# and list popups go unmanaged (override-redirect) and pass; a message box is
# managed and is printed, whatever its title.
e2e_unexpected_windows() {
  local id title known
  while read -r id title; do
    for known in "$@"; do
      [ "$title" = "$known" ] && continue 2
    done
    xwininfo -id "$id" >/dev/null 2>&1 || continue   # gone meanwhile
    e2e_window_unmanaged "$id" && continue
    echo "$title"
  done < <(e2e_visible_titled_windows)
}

# Raises the main window and gives it the keyboard, so that keys reach its
# menu bar rather than a popup or another window.
e2e_focus_main_window() {
  e2e_activate_window "$MAIN_WINDOW"
}

e2e_main_window_focused() {
  e2e_window_focused "$MAIN_WINDOW"
}

# Raises a window and gives it the keyboard; fails when it does not take it,
# so that no key meant for it reaches another window.
e2e_activate_window() {
  timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || true
  e2e_poll 5 e2e_window_focused "$1" || e2e_fail "window $1 did not take the keyboard"
}

e2e_window_focused() {
  [ "$(xdotool getwindowfocus)" = "$1" ] || [ "$(xdotool getactivewindow)" = "$1" ]
}

# Opens a menu of the main window from the keyboard with `opener` (alt+h),
# waits for it to show and then presses the remaining keys in it; fails when
# the menu does not open. Cases use it for every menu command they give:
# e2e_menu_keys alt+h t
e2e_menu_keys() {
  local opener=$1 before
  shift
  e2e_focus_main_window
  before=$(e2e_visible_windows)
  xdotool key --clearmodifiers "$opener"
  e2e_poll 10 e2e_unmanaged_window_since "$before" >/dev/null || e2e_fail "$opener did not open a menu"
  (($# == 0)) || xdotool key --delay 50 "$@"
}

# Succeeds when `command...` keeps succeeding for `seconds`, checked every
# 0.1 s and once more at the end, however long each try takes: for what
# must stay as it is, such as a pinned popup, or stay away, such as a
# popup that must not open.
e2e_stays() {
  local seconds=$1; shift
  local deadline
  deadline=$(($(e2e_now_ms) + $(awk -v seconds="$seconds" 'BEGIN { print int(seconds * 1000 + 0.5) }')))
  while :; do
    "$@" 2>/dev/null || return 1
    (($(e2e_now_ms) < deadline)) || return 0
    sleep 0.1
  done
}

# Succeeds when the program answers a key: Alt+H opens the Help menu, a new
# unmanaged (override-redirect) window, and Escape closes it again.
e2e_program_answers() {
  e2e_focus_main_window
  local before menu
  before=$(e2e_visible_windows)
  xdotool key --clearmodifiers alt+h
  e2e_poll 10 e2e_unmanaged_window_since "$before" >/dev/null || return 1
  menu=$(e2e_unmanaged_window_since "$before")
  xdotool key Escape
  e2e_poll 10 e2e_not e2e_window_visible "$menu"
}

# Prints the id of a visible override-redirect window, as Qt's menus and list
# popups are, that is not among the ids given (a list as e2e_visible_windows
# prints it).
e2e_unmanaged_window_since() {
  local id
  for id in $(LC_ALL=C comm -13 <(echo "$1") <(e2e_visible_windows)); do
    if e2e_window_unmanaged "$id"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

e2e_window_unmanaged() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) && grep -q 'Override Redirect State: yes' <<<"$info"
}

e2e_window_visible() {
  e2e_visible_windows | grep -qx "$1"
}

# Ends the program through File > Exit from the keyboard and sets
# E2E_EXIT_CODE to its exit code; fails when it is still running after
# `seconds`. Call it in the shell that started the program, not in $(...):
# only that shell can collect the exit code.
e2e_exit_through_menu() {
  local seconds=${1:-10}
  e2e_menu_keys alt+f e
  e2e_poll "$seconds" e2e_not e2e_program_running || e2e_fail "&Exit did not end the program"
  E2E_EXIT_CODE=0
  wait "$E2E_PROGRAM_PID" || E2E_EXIT_CODE=$?
  e2e_forget_program
}

# Ends the program as a user does, File > Exit from the keyboard, and fails
# unless it ends within `seconds` with exit code 0 and its log holds no Qt
# warning the case did not declare. Every case that starts the main program
# ends with it, once MAIN_WINDOW holds the main window's id (as
# e2e_start_program_and_close_help sets it): e2e_exit_program
e2e_exit_program() {
  local seconds=${1:-30}
  e2e_menu_keys alt+f e
  e2e_poll "$seconds" e2e_not e2e_program_running || e2e_fail "&Exit did not end the program"
  e2e_check_program_ended
}

# Screen pixels to one pixel of the program, for a case that runs it with
# QT_SCALE_FACTOR; the picture panel's coordinates scale by it.
E2E_SCALE=${E2E_SCALE:-1}

# Prints "x y", the screen position of a point given in the picture panel's
# coordinates, at E2E_SCALE screen pixels to the program's pixel.
e2e_board_point() {
  echo $((PHOTO_X + $1 * E2E_SCALE)) $((PHOTO_Y + $2 * E2E_SCALE))
}

# Prints "x y", the screen position of a point given in the coordinates of
# the client area of the visible window titled exactly `title`, scaled alike.
e2e_client_point() {
  local x y w h
  read -r x y w h < <(e2e_client_of "$1")
  echo $((x + $2 * E2E_SCALE)) $((y + $3 * E2E_SCALE))
}

# ---------------------------------------------------------------------------
# Popup windows: their frames.

# Prints "left right top bottom", the frame that the window manager put
# around a window; fails while it has not framed it yet.
e2e_frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '=' || return 1
  xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g'
}

# Prints "x y width height" of a window's outer rectangle, frame included.
e2e_outer_geometry() {
  local x y w h left right top bottom
  read -r x y w h < <(e2e_window_geometry "$1")
  read -r left right top bottom < <(e2e_frame_extents "$1")
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}


# Succeeds when the outer rectangle of window `id` lies wholly in the
# rectangle "sx sy sw sh" (a screen or monitor) and off the circle
# "cl ct cw ch", all in screen coordinates.
e2e_placed_beside() {
  local id=$1 cl=$2 ct=$3 cw=$4 ch=$5 sx=$6 sy=$7 sw=$8 sh=$9 x y w h
  read -r x y w h < <(e2e_outer_geometry "$id") || return 1
  ((x >= sx && y >= sy && x + w <= sx + sw && y + h <= sy + sh)) || return 1
  ((x + w <= cl || cl + cw <= x || y + h <= ct || ct + ch <= y))
}
