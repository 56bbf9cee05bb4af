#!/usr/bin/env bash
# File > "Export Fitting Sheet as PDF…" from the keyboard: the path typed into
# Qt's save dialog, Enter, and the sheet is there and reads back as one small
# page with the photograph and the chosen settings. The program then ends as a
# user ends it.
set -euo pipefail
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"

dialog="Export Fitting Sheet as PDF"
sheet="$E2E_OUT/bench-sheet.pdf"
rm -f "$sheet"

e2e_start_display
e2e_start_program_and_close_help "$program"

e2e_log "File > Export Fitting Sheet as PDF"
e2e_focus_main_window
before=$(e2e_visible_windows)
xdotool key --clearmodifiers alt+f
e2e_poll 10 e2e_unmanaged_window_since "$before" >/dev/null || e2e_fail "Alt+F did not open the File menu"
sleep 0.3
e2e_screenshot "$E2E_OUT/file-menu.png"
xdotool key t
save=$(e2e_wait_window "$dialog" 20)
xdotool windowactivate --sync "$save" 2>/dev/null || true
sleep 0.5
e2e_screenshot "$E2E_OUT/save-dialog.png"

e2e_log "type the path and press Enter"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$sheet"
xdotool key Return
e2e_poll 20 test -s "$sheet" || e2e_fail "no sheet at $sheet"
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the save dialog stayed open"

[ "$(pdfinfo "$sheet" | awk '/^Pages:/ {print $2}')" = 1 ] || e2e_fail "the sheet is not one page"
text=$(pdftotext "$sheet" - | tr -s ' \n' ' ')
for expected in "Protocol/Mode" "RS-232 (factory default)" "I/O Voltage" "No PC/104+ Boards Installed" \
  "It is possible to damage other boards in the stack if an improper VI/O signaling level is used."; do
  grep -qF -- "$expected" <<<"$text" || e2e_fail "the sheet lacks \"$expected\""
done
pdfimages -list "$sheet" | awk 'NR > 2 && $4 == 2400 && $5 == 2640 { found++ } END { exit found != 1 }' ||
  e2e_fail "the sheet does not hold the photograph once at its full 2400 x 2640"
# The photograph goes in compressed: as a bitmap it alone would take 19 MB.
[ "$(stat -c %s "$sheet")" -lt 2000000 ] || e2e_fail "the sheet takes $(stat -c %s "$sheet") bytes"
pdftoppm -r 60 -png -singlefile "$sheet" "$E2E_OUT/sheet"

e2e_log "File > Exit"
e2e_exit_program
echo "PASS exportsheet"
