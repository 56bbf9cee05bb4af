#!/usr/bin/env bash
# e2e-program: setupctrls-run
# The example board, a form, a photograph and a help text run by
# setupctrls-run: its placed supporter brings the help window and the Help
# menu; hovering a circle opens its popup and clicking pins it; choosing a
# list entry fits the jumpers linked to it, and clicking a drawn jumper
# chooses the entry it belongs to; the circles' Settings menu opens a
# popup; File > Exit ends the runner.
set -euo pipefail
mkdir -p "$2"
runner=$(realpath "$1") E2E_OUT=$(realpath "$2")
source "$(dirname "$0")/../lib.sh"
form=$(cd "$(dirname "$0")/../../examples/velta4" && pwd)/velta4.ui

help="Instructions for Settings utility"
popup="Interrupt"
popup_shown() { e2e_find_window "$popup" >/dev/null; }
maroon() { e2e_pixel_near "$1" "$2" 128 0 0; }   # a fitted jumper
grey() { e2e_pixel_near "$1" "$2" 128 128 128; }  # a bare header

e2e_start_display
# From another folder, so that the form's photograph and help file are
# found beside the form, not in the working directory.
cd "$E2E_OUT"
e2e_start_program "$runner" "$form"
MAIN_WINDOW=$(e2e_wait_window "VELTA-4 Setup" 30)
window=$(e2e_wait_window "$help" 30)
e2e_activate_window "$window"
wmctrl -i -c "$window"
e2e_poll 10 e2e_window_gone "$help" || e2e_fail "the help window did not close"
e2e_poll 10 e2e_locate_photograph || e2e_fail "no whole photograph on the screen (last look: $E2E_OUT/board.png)"

e2e_log "hover the interrupt circle, then pin its popup"
e2e_pointer_to_board 128 211
e2e_poll 10 popup_shown || e2e_fail "hovering did not open \"$popup\""
xdotool click 1
e2e_pointer_to_board 20 150
e2e_stays 1 popup_shown || e2e_fail "the clicked popup closed when the pointer left its circle"

read -r px py pw ph < <(e2e_client_of "$popup")
# The IRQ 3, 4, 5 and 7 jumpers lie at top 24 on the panel, 24 pixels
# apart; 4, 15 inside one is body or cap, clear of its pins.
jumper() { echo $((px + 8 + 24 * $1 + 4)) $((py + 24 + 15)); }
irq3=$(jumper 0) irq5=$(jumper 2) irq7=$(jumper 3)
e2e_poll 10 maroon $irq5 || e2e_fail "the factory default does not show IRQ 5 fitted"
grey $irq3 || e2e_fail "the factory default shows IRQ 3 fitted"

e2e_log "choose IRQ 3 from the list"
before=$(e2e_visible_windows)
e2e_click $((px + 8 + 100)) $((py + 64 + 10))
e2e_poll 10 e2e_unmanaged_window_since "$before" >/dev/null || e2e_fail "the click did not open the list"
xdotool key Down Return
e2e_poll 10 maroon $irq3 || e2e_fail "choosing IRQ 3 did not fit its jumper"
grey $irq5 || e2e_fail "choosing IRQ 3 left IRQ 5 fitted"
e2e_screenshot "$E2E_OUT/irq3.png"

e2e_log "click the drawn IRQ 7 jumper"
read -r x y <<<"$irq7"
e2e_click "$x" "$y"
e2e_poll 10 grey $irq3 || e2e_fail "clicking IRQ 7 left IRQ 3 fitted"
maroon $irq7 || e2e_fail "clicking IRQ 7 did not fit it"

e2e_log "Settings > Input Range"
e2e_menu_keys alt+s Down Return
e2e_wait_window "Input Range" 10 >/dev/null

e2e_log "Help > Technical Support"
e2e_menu_keys alt+h t
e2e_wait_window "Technical Support" 10 >/dev/null
e2e_screenshot "$E2E_OUT/support.png"
e2e_exit_program
echo "PASS exampleboard"
