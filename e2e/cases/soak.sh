#!/usr/bin/env bash
# A bounded run of random pointer moves, clicks and keys over the program:
# the photograph and its circles, the popups they open with their buttons,
# jumpers and lists, the menu bar, the help and support windows. Every few
# steps the program must still run, still answer a key and show no window
# it has no reason to show (an error report would be one). At the end File >
# Exit from the keyboard must end it with exit code 0.
# A step that cannot do what it set out to do fails the run, unless a window
# of the program stands where it meant to point; then it does not count. The
# run reports how many steps of each kind happened and fails when a kind
# never did.
# SOAK_SEED, SOAK_STEPS and SOAK_SECONDS repeat or stretch a run.
set -Eeuo pipefail
# A command that ends the run through set -e says which it was.
trap 'echo "soak: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

seed=${SOAK_SEED:-2718}
steps=${SOAK_STEPS:-400}
seconds=${SOAK_SECONDS:-60}
check_every=10
RANDOM=$seed
echo "soak: seed $seed, at most $steps steps and $seconds seconds"

# The circles on the picture panel: left, top, width, height and the title
# of the popup each opens.
circles=(
  "126 292 100 26 Protocol/Mode"
  "380 9 16 137 IDE Connector"
  "377 159 22 33 Power / Reset"
  "376 194 24 82 LVDS Floppy Connector"
  "299 287 48 24 COM2"
  "337 252 20 33 I/O Voltage"
  "79 237 221 47 PC/104+ Connector"
  "52 6 282 47 PC/104 Connector"
  "370 300 30 73 Power Connector"
)
popup_titles=()
for circle in "${circles[@]}"; do
  read -r _ _ _ _ title <<<"$circle"
  popup_titles+=("$title")
done
help_title="Instructions for Settings utility"
support_title="Technical Support"
known_titles=(Setup "$help_title" "$support_title" "${popup_titles[@]}")

# Each step draws the same count of numbers whatever it meets on the screen,
# so a seed replays the same sequence of steps however the program's timing
# falls out.
draws=()
draw_for_step() {
  local i
  draws=()
  for ((i = 0; i < 8; i++)); do draws+=("$RANDOM"); done
}

# Prints a whole number from `low` to `high` made of the step's `n`th draw.
drawn() {
  echo $(($2 + draws[$1] % ($3 - $2 + 1)))
}

log=$E2E_OUT/actions.log
: >"$log"
step=0
action=start
act() {
  action="$*"
  echo "$step $action" >>"$log"
}

soak_fail() {
  e2e_screenshot "$E2E_OUT/failure.png" || true
  e2e_fail "step $step ($action), seed $seed: $*"
}

kinds=(hover click-circle photograph click-popup list menu-keys menu-pointer close-window)
declare -A happened
for kind in "${kinds[@]}"; do happened[$kind]=0; done
count() {
  happened[$1]=$((happened[$1] + 1))
}

# Prints the id of the window the window manager put around `window`, the
# one the pointer meets.
frame_of() {
  local id=$1 parent
  while parent=$(xwininfo -children -id "$id" | awk '/Parent window id/ {print $4}') &&
    [ "$parent" != "$root_window" ]; do
    id=$parent
  done
  printf '%d\n' "$id"
}

pointer_over_main_window() {
  [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$main_frame" ]
}

# Waits for the popup `title` after the pointer came onto its circle; fails
# when it does not come although nothing covered the circle.
expect_popup() {
  if e2e_poll 5 e2e_find_window "$1" >/dev/null; then
    count "$2"
  elif pointer_over_main_window; then
    soak_fail "\"$1\" did not open"
  else
    act "$action (covered)"
  fi
}

# Prints the title of one shown popup, chosen at random, or nothing.
shown_popup() {
  local shown=() id title known
  while read -r id title; do
    for known in "${popup_titles[@]}"; do
      [ "$title" = "$known" ] && shown+=("$title")
    done
  done < <(e2e_visible_titled_windows)
  ((${#shown[@]})) && echo "${shown[draws[7] % ${#shown[@]}]}"
  return 0
}

# Moves the pointer to a random point within the middle half of a circle,
# the one given by its index or a random one, and sets circle_title to the
# title of its popup.
to_random_circle() {
  local x y w h
  read -r x y w h circle_title <<<"${circles[${1:-$((draws[1] % ${#circles[@]}))}]}"
  act "pointer into \"$circle_title\""
  e2e_pointer_to_board $(drawn 2 $((x + w / 4)) $((x + 3 * w / 4))) \
    $(drawn 3 $((y + h / 4)) $((y + 3 * h / 4)))
}

hover_circle() {
  to_random_circle
  expect_popup "$circle_title" hover
}

click_circle() {
  to_random_circle "$@"
  act "$action, click"
  xdotool click 1
  expect_popup "$circle_title" click-circle
}

over_photograph() {
  act "pointer over the photograph"
  e2e_pointer_to_board $(drawn 2 0 399) $(drawn 3 0 399)
  count photograph
  sleep 0.1
}

# Prints "x y width height" of a popup's client area; fails once it closed.
popup_client() {
  local id
  id=$(e2e_find_window "$1") || return 1
  e2e_window_geometry "$id" | grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$'
}

# Succeeds when x, y lies on the screen: a popup beside an edge of the
# screen may reach past it.
on_screen() {
  (($1 >= 0 && $1 < screen_width && $2 >= 0 && $2 < screen_height))
}

# A point in a popup's client area: somewhere at random, or on one of its
# buttons, drawn jumpers or list.
click_in_popup() {
  local title px py pw ph x y
  title=$(shown_popup)
  [ -n "$title" ] || { over_photograph; return; }
  read -r px py pw ph < <(popup_client "$title") || { over_photograph; return; }
  local button_y=$((ph - 44 + 12))
  case $(drawn 1 0 5) in
    0) x=$(drawn 2 0 $((pw - 1))) y=$(drawn 3 0 $((ph - 1))) ;;
    1) x=35 y=$button_y ;;                # Previous
    2) x=$((pw / 2)) y=$button_y ;;       # Next
    3) x=$((pw - 35)) y=$button_y ;;      # Done
    *) read -r x y < <(jumper_point "$title") ;;
  esac
  on_screen $((px + x)) $((py + y)) || { over_photograph; return; }
  act "click \"$title\" at $x,$y"
  e2e_click $((px + x)) $((py + y))
  count click-popup
  sleep 0.2
}

# A point on the drawn jumpers of a settings popup, elsewhere on the panel
# for an information popup.
jumper_point() {
  case $1 in
    Protocol/Mode) echo "$(drawn 2 8 231) $(drawn 3 24 55)" ;;
    "I/O Voltage") echo "$(drawn 2 8 25) $(drawn 3 8 50)" ;;
    *) echo "$(drawn 2 6 180) $(drawn 3 4 20)" ;;
  esac
}

# Waits for an unmanaged window (a menu or a list) that was not among the
# windows $1 and sets `opened` to its id. One look both finds it and keeps
# its id: a second look could come after it has gone again.
await_opened() {
  local since=$1
  opened=""
  look_for_opened() { opened=$(e2e_unmanaged_window_since "$since"); }
  e2e_poll 5 look_for_opened
}

# Opens a popup's list with a click, then closes it with Escape or picks an
# entry with the arrow keys. The popup is raised first, so that no other
# popup covers its list. Without a popup that has a list on screen, a click
# on one of the two circles whose popups have one opens and pins it first.
use_list() {
  local title id px py pw ph list_y x y before list
  title=$(shown_popup)
  case $title in
    Protocol/Mode | "I/O Voltage") ;;
    *)
      click_circle $((draws[1] % 2 == 0 ? 0 : 5))   # Protocol/Mode, I/O Voltage
      title=$circle_title
      e2e_find_window "$title" >/dev/null || return 0
      ;;
  esac
  case $title in
    Protocol/Mode) list_y=98 ;;
    "I/O Voltage") list_y=74 ;;
  esac
  id=$(e2e_find_window "$title") || { over_photograph; return; }
  read -r px py pw ph < <(popup_client "$title") || { over_photograph; return; }
  x=$((px + $(drawn 2 12 200))) y=$((py + list_y))
  on_screen "$x" "$y" || { over_photograph; return; }
  act "open the list of \"$title\""
  e2e_activate_window "$id"
  before=$(e2e_visible_windows)
  e2e_click "$x" "$y"
  await_opened "$before" || soak_fail "the list did not open"
  list=$opened
  if (($(drawn 4 0 2) == 0)); then
    act "$action, Escape"
    xdotool key Escape
  else
    local moves=() n
    for ((n = $(drawn 5 0 3); n > 0; n--)); do
      moves+=("$( ((draws[6] >> n & 1)) && echo Down || echo Up)")
    done
    act "$action, ${moves[*]} Return"
    xdotool key "${moves[@]}" Return
  fi
  e2e_poll 5 e2e_not e2e_window_visible "$list" || soak_fail "the list stayed open"
  count list
}

# Opens a menu from the keyboard and closes it, or picks one of its entries;
# never File > Exit, which ends the run. The keys after the first wait for the
# menu to open, so that none of them reaches another window.
use_menu_by_keys() {
  local keys
  case $(drawn 1 0 6) in
    0) keys="alt+f Escape" ;;
    1) keys="alt+h Escape" ;;
    2) keys="alt+h o" ;;
    3) keys="alt+h t" ;;
    4) keys="alt+s Escape" ;;
    5) keys="alt+s$(printf ' Down%.0s' $(seq 0 "$(drawn 2 0 2)")) Return" ;;
    6) keys="alt+o$(printf ' Down%.0s' $(seq 0 "$(drawn 2 0 7)")) Return" ;;
  esac
  # shellcheck disable=SC2086
  menu_keys $keys
}

# Opens a menu with the first key, waits for it, presses the other keys in
# it and waits for it to close.
menu_keys() {
  act "menu keys $*"
  e2e_focus_main_window
  local before opener=$1 menu
  shift
  before=$(e2e_visible_windows)
  xdotool key --clearmodifiers "$opener"
  await_opened "$before" || soak_fail "$opener did not open its menu"
  menu=$opened
  xdotool key --delay 100 "$@"
  e2e_poll 5 e2e_not e2e_window_visible "$menu" || soak_fail "the menu stayed open"
  count menu-keys
}

# The menu bar's titles: the middle and half the width of each, in pixels
# from the main window's left edge.
menu_titles=("19 8 File" "65 21 Settings" "124 19 Options" "172 11 Help")

# Clicks one of the menu bar's titles, lets the pointer wander over the menu
# that opens, and closes it with Escape.
use_menu_by_pointer() {
  local mx my mw mh before middle half name menu
  read -r mx my mw mh < <(e2e_window_geometry "$MAIN_WINDOW")
  read -r middle half name <<<"${menu_titles[draws[1] % ${#menu_titles[@]}]}"
  local x=$((mx + $(drawn 2 $((middle - half + 2)) $((middle + half - 2))))) y=$((my + 10))
  act "click \"$name\" in the menu bar at $x,$y, then Escape"
  e2e_focus_main_window
  before=$(e2e_visible_windows)
  e2e_click "$x" "$y"
  await_opened "$before" || soak_fail "the click did not open the menu"
  menu=$opened
  e2e_move_pointer "$x" $((y + $(drawn 3 10 60)))
  xdotool key Escape
  e2e_poll 5 e2e_not e2e_window_visible "$menu" || soak_fail "Escape did not close the menu"
  count menu-pointer
}

# Closes the help or support window from the keyboard: Escape presses its
# one button. When neither is shown, the Help menu shows one first.
close_support_window() {
  local title id
  for title in "$help_title" "$support_title"; do
    id=$(e2e_find_window "$title") || continue
    act "Escape on \"$title\""
    e2e_activate_window "$id"
    xdotool key Escape
    e2e_poll 5 e2e_window_gone "$title" || soak_fail "Escape did not close \"$title\""
    count close-window
    return
  done
  if (($(drawn 1 0 1) == 0)); then
    menu_keys alt+h o
    title=$help_title
  else
    menu_keys alt+h t
    title=$support_title
  fi
  e2e_poll 5 e2e_find_window "$title" >/dev/null || soak_fail "the Help menu did not show \"$title\""
  close_support_window
}

random_step() {
  local pick
  pick=$(drawn 0 0 99)
  if ((pick < 20)); then hover_circle
  elif ((pick < 35)); then click_circle
  elif ((pick < 45)); then over_photograph
  elif ((pick < 65)); then click_in_popup
  elif ((pick < 75)); then use_list
  elif ((pick < 85)); then use_menu_by_keys
  elif ((pick < 93)); then use_menu_by_pointer
  else close_support_window
  fi
}

check_health() {
  e2e_program_running || soak_fail "the program is gone"
  # A search that meets a window vanishing under it finds nothing once.
  e2e_poll 2 e2e_find_window Setup >/dev/null || soak_fail "the main window \"Setup\" is gone"
  local unexpected
  unexpected=$(e2e_unexpected_windows "${known_titles[@]}")
  [ -z "$unexpected" ] || soak_fail "unexpected window(s): $unexpected"
  e2e_program_answers || soak_fail "the program did not answer Alt+H with its Help menu"
}

E2E_LOG=$E2E_OUT/program.log
e2e_start_display
e2e_start_program_and_close_help "$program"
read -r screen_width screen_height < <(e2e_screen_size)
root_window=$(xwininfo -root | awk '/Window id:/ {print $4}')
main_frame=$(frame_of "$MAIN_WINDOW")

# Under load fewer steps fit into the time; a run goes on past it, up to
# twice as long, until every kind of step has happened.
all_kinds_happened() {
  local kind
  for kind in "${kinds[@]}"; do ((happened[$kind] > 0)) || return 1; done
}
keep_going() {
  ((step < steps)) && {
    ((SECONDS - started < seconds)) ||
      { ! all_kinds_happened && ((SECONDS - started < 2 * seconds)); }
  }
}

started=$SECONDS
while keep_going; do
  step=$((step + 1))
  draw_for_step
  random_step
  ((step % check_every)) || check_health
done
act "final check"
check_health
e2e_screenshot "$E2E_OUT/end.png"
e2e_log "$step steps in $((SECONDS - started)) s"
report=""
for kind in "${kinds[@]}"; do report+=" $kind ${happened[$kind]},"; done
e2e_log "steps that happened:${report%,}"
for kind in "${kinds[@]}"; do
  ((happened[$kind] > 0)) || soak_fail "no step of the kind \"$kind\" happened"
done

act "File > Exit"
e2e_exit_program
echo "PASS soak (seed $seed, $step steps)"
