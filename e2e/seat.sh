# The seat of a native Wayland case's compositor, driven by e2e-seat-input
# (E2E_SEAT_INPUT): a real pointer and keyboard as far as the program can
# tell. The helpers of KWin and sway (kwin.sh, sway.sh) source it; mutter.sh
# sources it with a seat of its own, mutterseat.py.

# The seat's pointer and keyboard stay plugged in for the whole case: a
# device that goes away takes the seat's pointer capability with it, and Qt
# its idea of where the pointer is. Arguments, if any, are a command that
# runs e2e-seat-input, such as one that runs it as another user.
e2e_start_seat_input() {
  coproc E2E_SEAT { exec "$@" "$E2E_SEAT_INPUT" 2>>"$E2E_OUT/seat-input.log"; }
  e2e_track "$E2E_SEAT_PID"
  local reply
  read -r -t 20 reply <&"${E2E_SEAT[0]}" && [ "$reply" = ready ] ||
    e2e_fail "e2e-seat-input did not start (log: $E2E_OUT/seat-input.log)"
}

# Sends one command to the seat (move X Y, click, press, release, keydown
# CODE, keyup CODE) and waits until the compositor has taken it.
e2e_seat() {
  local reply
  echo "$*" >&"${E2E_SEAT[1]}"
  read -r -t 20 reply <&"${E2E_SEAT[0]}" || e2e_fail "e2e-seat-input did not answer \"$*\""
  [ "$reply" = ok ] || e2e_fail "e2e-seat-input refused \"$*\""
  if [ "$1" = move ]; then
    E2E_SEAT_X=$2 E2E_SEAT_Y=$3
  fi
}

# Moves the pointer to x, y as a hand moves a mouse: in steps of at most 40
# pixels from where it is, each taken by the compositor before the next.
# One jump would not do: Qt drops a move to the very place of the last one
# it saw, even when the pointer was elsewhere in between.
e2e_seat_glide() {
  local to_x=$1 to_y=$2 from_x=${E2E_SEAT_X:-$1} from_y=${E2E_SEAT_Y:-$2} steps i dx dy
  dx=$((to_x - from_x)) dy=$((to_y - from_y))
  steps=$(( (${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}) / 40 + 1 ))
  for ((i = 1; i <= steps; i++)); do
    e2e_seat move $((from_x + dx * i / steps)) $((from_y + dy * i / steps))
  done
}

# Presses evdev key codes one after another and releases them the other way
# round, each taken by the compositor before the next, as fingers do:
# e2e_seat_keys 56 33 is Alt+F.
e2e_seat_keys() {
  local code
  for code in "$@"; do
    e2e_seat keydown "$code"
  done
  for ((code = $#; code >= 1; code--)); do
    e2e_seat keyup "${!code}"
  done
}

e2e_seat_click() {
  e2e_seat_glide "$1" "$2"
  e2e_seat click
}
