#!/usr/bin/env bash
# A bounded run of random pointer moves, clicks and keys over the program:
# the photograph and its circles, the popups they open with their buttons,
# jumpers and lists, the menu bar, the help and support windows. Every few
# steps the program must still run, still answer a key and show no window
# it has no reason to show (an error report would be one). At the end File >
# Exit from the keyboard must end it with exit code 0.
# SOAK_SEED, SOAK_STEPS and SOAK_SECONDS repeat or stretch a run.
set -euo pipefail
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

# Moves the pointer to a random point within the middle half of a circle.
to_random_circle() {
  local x y w h title
  read -r x y w h title <<<"${circles[draws[1] % ${#circles[@]}]}"
  act "pointer into \"$title\""
  e2e_pointer_to_board $(drawn 2 $((x + w / 4)) $((x + 3 * w / 4))) \
    $(drawn 3 $((y + h / 4)) $((y + 3 * h / 4)))
}

hover_circle() {
  to_random_circle
  sleep 0.2
}

click_circle() {
  to_random_circle
  act "$action, click"
  xdotool click 1
  sleep 0.2
}

over_photograph() {
  act "pointer over the photograph"
  e2e_pointer_to_board $(drawn 2 0 399) $(drawn 3 0 399)
  sleep 0.1
}

# Prints "x y width height" of a popup's client area; fails once it closed.
popup_client() {
  local id
  id=$(e2e_find_window "$1") || return 1
  e2e_window_geometry "$id" | grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$'
}

# Clicks at x, y moved onto the screen: a popup beside an edge of the
# screen may reach past it.
click_on_screen() {
  local x=$1 y=$2
  ((x < screen_width)) || x=$((screen_width - 1))
  ((y < screen_height)) || y=$((screen_height - 1))
  e2e_click "$x" "$y"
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
  act "click \"$title\" at $x,$y"
  click_on_screen $((px + x)) $((py + y))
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

# Opens a popup's list with a click, then closes it with Escape or picks an
# entry with the arrow keys.
use_list() {
  local title px py pw ph list_y
  title=$(shown_popup)
  case $title in
    Protocol/Mode) list_y=98 ;;
    "I/O Voltage") list_y=74 ;;
    *) click_circle; return ;;
  esac
  read -r px py pw ph < <(popup_client "$title") || { over_photograph; return; }
  act "open the list of \"$title\""
  click_on_screen $((px + $(drawn 2 12 200))) $((py + list_y))
  sleep 0.3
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
  sleep 0.2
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
  act "menu keys $keys"
  e2e_focus_main_window
  local before opener rest
  read -r opener rest <<<"$keys"
  before=$(e2e_visible_windows)
  xdotool key --clearmodifiers "$opener"
  e2e_poll 5 e2e_unmanaged_window_since "$before" >/dev/null || return 0
  # shellcheck disable=SC2086
  xdotool key --delay 100 $rest
  sleep 0.2
}

# Clicks one of the menu bar's titles, lets the pointer wander over the menu
# that opens, and closes it with Escape.
use_menu_by_pointer() {
  local mx my mw mh before
  read -r mx my mw mh < <(e2e_window_geometry "$MAIN_WINDOW")
  local x=$((mx + $(drawn 1 4 185))) y=$((my + 10))
  act "click the menu bar at $x,$y, then Escape"
  before=$(e2e_visible_windows)
  e2e_click "$x" "$y"
  e2e_poll 5 e2e_unmanaged_window_since "$before" >/dev/null || return 0
  e2e_move_pointer "$x" $((y + $(drawn 2 10 60)))
  sleep 0.2
  xdotool key Escape
  sleep 0.2
}

# Closes the help or support window from the keyboard: Escape presses its
# one button.
close_support_window() {
  local title id
  for title in "$help_title" "$support_title"; do
    id=$(e2e_find_window "$title") || continue
    act "Escape on \"$title\""
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key Escape
    sleep 0.3
    return
  done
  over_photograph
}

random_step() {
  local pick
  pick=$(drawn 0 0 99)
  if ((pick < 20)); then hover_circle
  elif ((pick < 35)); then click_circle
  elif ((pick < 45)); then over_photograph
  elif ((pick < 70)); then click_in_popup
  elif ((pick < 80)); then use_list
  elif ((pick < 88)); then use_menu_by_keys
  elif ((pick < 93)); then use_menu_by_pointer
  else close_support_window
  fi
}

check_health() {
  e2e_program_running || soak_fail "the program is gone"
  e2e_find_window Setup >/dev/null || soak_fail "the main window \"Setup\" is gone"
  local unexpected
  unexpected=$(e2e_unexpected_windows "${known_titles[@]}")
  [ -z "$unexpected" ] || soak_fail "unexpected window(s): $unexpected"
  e2e_program_answers || soak_fail "the program did not answer Alt+H with its Help menu"
}

E2E_LOG=$E2E_OUT/program.log
e2e_start_display
e2e_start_program_and_close_help "$program"
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')

started=$SECONDS
while ((step < steps && SECONDS - started < seconds)); do
  step=$((step + 1))
  draw_for_step
  random_step
  ((step % check_every)) || check_health
done
act "final check"
check_health
e2e_screenshot "$E2E_OUT/end.png"
e2e_log "$step steps in $((SECONDS - started)) s"

act "File > Exit"
e2e_exit_through_menu 10
[ "$E2E_EXIT_CODE" -eq 0 ] || soak_fail "the program ended with exit code $E2E_EXIT_CODE"
echo "PASS soak (seed $seed, $step steps)"
