#!/usr/bin/env bash
# What a screen reader reads from the real accessibility bus once both
# settings popups are open: each popup a dialog named by its title with the
# focus on its panel, the lists labelled by what they choose with their
# current entries, the jumpers in the order they stand, named by
# themselves with their states and described by the headings over them.
set -euo pipefail
source "$(dirname "$0")/../atspi.sh"
e2e_atspi_session "$@"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../atspi.sh"

popup_shown() { e2e_find_window "$1" >/dev/null; }

e2e_start_display
e2e_start_atspi
e2e_start_program_and_close_help "$program"

e2e_log "hover the Protocol/Mode circle and click it to pin its popup"
e2e_pointer_to_board 205 305
e2e_poll 10 popup_shown "Protocol/Mode" || e2e_fail "hovering did not open \"Protocol/Mode\""
xdotool click 1
e2e_move_pointer 1 1

e2e_log "pin I/O Voltage from the Settings menu, listening for where the focus goes"
e2e_atspi await-focus panel "I/O Voltage" 20 >"$E2E_OUT/focus.txt" 2>&1 &
listener=$!
e2e_track "$listener"
e2e_poll 10 grep -q ready "$E2E_OUT/focus.txt" || e2e_fail "the focus listener did not start"
e2e_focus_main_window
xdotool key --clearmodifiers alt+s
sleep 0.5
xdotool key Down Return
e2e_poll 10 popup_shown "I/O Voltage" || e2e_fail "Settings > I/O Voltage did not open its popup"
wait "$listener" || e2e_fail "$(cat "$E2E_OUT/focus.txt")"
popup_shown "Protocol/Mode" || e2e_fail "opening I/O Voltage closed the pinned Protocol/Mode"
sleep 0.5
e2e_screenshot "$E2E_OUT/popups.png"

e2e_atspi popups || e2e_fail "the accessibility tree differs from what a user must hear"

e2e_exit_program
echo "PASS accessibility"
