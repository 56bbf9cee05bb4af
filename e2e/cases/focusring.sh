#!/usr/bin/env bash
# Mouse only: pick an RS-485 mode, click "RS-485 Termination", then click
# 232 B. The check box hides and Qt hands the focus on, but no
# dotted ring appears on a jumper drawing: 232 A looks exactly as
# 232 C. Tab then shows the ring.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

popup="Protocol/Mode"

# Succeeds when the two 16 × 32 jumpers at client points (x1, 24) and
# (x2, 24) of the popup look the same on a fresh screenshot.
jumpers_alike() {
  local shot=$E2E_OUT/jumpers.png a b
  e2e_screenshot "$shot"
  a=$(convert "$shot" -crop "16x32+$((px + $1))+$((py + 24))" +repage rgb:- | md5sum)
  b=$(convert "$shot" -crop "16x32+$((px + $2))+$((py + 24))" +repage rgb:- | md5sum)
  [ "$a" = "$b" ]
}

e2e_start_display
e2e_start_program_and_close_help "$program"
e2e_pointer_to_board 150 305
e2e_poll 10 e2e_find_window "$popup" >/dev/null || e2e_fail "hovering did not open \"$popup\""
xdotool click 1   # pinned
sleep 0.5
read -r px py pw ph < <(e2e_window_geometry "$(e2e_find_window "$popup")")

e2e_log "pick \"RS-485 (Two-Wire)\" from the list"
e2e_click $((px + 120)) $((py + 98))
sleep 0.5
xdotool key Down Down Return
sleep 0.5
e2e_log "click RS-485 Termination, then 232 B"
e2e_click $((px + 34)) $((py + 72))
sleep 0.3
e2e_click $((px + 32)) $((py + 40))
sleep 0.5
e2e_screenshot "$E2E_OUT/after-clicks.png"
jumpers_alike 8 40 || e2e_fail "232 A carries a focus ring after mouse-only use"

e2e_log "Tab shows the ring"
xdotool key Tab
sleep 0.5
e2e_screenshot "$E2E_OUT/after-tab.png"
if jumpers_alike 8 40 && jumpers_alike 24 40; then
  e2e_fail "Tab showed no focus ring on the RS-232 jumpers"
fi

e2e_exit_program
echo "PASS focusring"
