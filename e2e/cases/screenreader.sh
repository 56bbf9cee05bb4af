#!/usr/bin/env bash
# The whole board set up with the screen reader Orca and the keyboard
# alone, checked by what Orca says: menus open with Alt+letter while it
# runs, Tab reaches the circles in menu order, every popup says where the
# user is each time it opens, lists are heard with their entries and every
# change of them, jumpers by their own names and states, and only Space
# changes a jumper.
set -euo pipefail
source "$(dirname "$0")/../atspi.sh"
e2e_atspi_session "$@"
program=$1 E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../atspi.sh"
source "$(dirname "$0")/../orca.sh"

# Qt gives the screen reader 100 ms to look at each key before it goes on
# without the answer; a busy screen reader is late now and then, and its
# late answer then finds no key waiting.
E2E_EXPECTED_WARNINGS+=('QSpiApplication::(keyEventError|notifyKeyboardListenerCallback)')

# Flat review asks a text for the characters at its very end, where Qt's
# accessible text puts a cursor and warns that the place is out of range;
# it answers all the same.
E2E_EXPECTED_WARNINGS+=("QTextCursor::setPosition: Position '[0-9]+' out of range")

# Qt's file dialog hands the screen reader accessible column headers of its
# detail view that are not widgets; once the dialog is gone Qt still holds
# them, and each later question about one is answered with an "invalid"
# warning. Qt's cache log says what each id was, so only those headers are
# let through: an invalid interface of ours still fails the case.
export QT_LOGGING_RULES="${QT_LOGGING_RULES:+$QT_LOGGING_RULES;}qt.accessibility.cache.debug=true"
expect_stale_file_dialog_headers() {
  local id
  for id in $(sed -nE 's/^qt-debug qt\.accessibility\.cache: insert - id: ([0-9]+) .*role=ColumnHeader.*/\1/p' "$E2E_LOG"); do
    E2E_EXPECTED_WARNINGS+=("AtSpiAdaptor: Accessible invalid: .*/accessible/$id\"\$")
  done
}

# Such a late answer can also leave Qt's bridge holding the copy of a key
# (a key event with its text) that it never hands on nor frees. That leak
# is Qt's, and its timing the screen reader's: the sanitized build checks
# this case for memory errors, not for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

e2e_start_display
e2e_start_atspi
e2e_start_orca
export QT_ACCESSIBILITY=1
e2e_start_program_and_close_help "$program"
e2e_focus_main_window

# ---------------------------------------------------------------- menus

# Alt+S opens the Settings menu, which must still be open once Orca has
# spoken its first entry: a menu that shut again at once is what failed.
# A failed try leaves the menu bar with two Esc and counts as failed.
settings_menu_stays_open() {
  local before menu look
  before=$(e2e_visible_windows)
  e2e_orca_mark
  xdotool key --clearmodifiers alt+s
  e2e_poll 5 e2e_unmanaged_window_since "$before" >/dev/null || return 1
  menu=$(e2e_unmanaged_window_since "$before")
  if e2e_poll 10 e2e_orca_spoke_since "$E2E_ORCA_MARK" 'Protocol/Mode'; then
    for look in 1 2 3; do
      e2e_window_visible "$menu" || break
      sleep 0.1
    done
  fi
  if ! e2e_window_visible "$menu"; then
    xdotool key Escape Escape
    return 1
  fi
  # The first Esc closes the menu, the second leaves the menu bar.
  xdotool key Escape
  e2e_poll 5 e2e_not e2e_window_visible "$menu" || return 1
  e2e_orca_keys '^Protocol/Mode push button' Escape
}

e2e_log "Alt+S eight times"
opened=0
for try in 1 2 3 4 5 6 7 8; do
  e2e_focus_main_window
  if settings_menu_stays_open; then opened=$((opened + 1)); fi
done
e2e_log "the Settings menu stayed open in $opened of 8 tries"
((opened == 8)) || e2e_fail "Alt+S kept the Settings menu open in only $opened of 8 tries"

# -------------------------------------------------------------- circles

e2e_log "Tab goes through the circles in menu order; a ring only after keys"
e2e_focus_main_window
circle_shot() {
  convert "$1" -crop "20x33+$((PHOTO_X + 337))+$((PHOTO_Y + 252))" +repage "$2"
}
e2e_screenshot "$E2E_OUT/circles-before.png"
e2e_orca_keys '^I/O Voltage push button' Tab
e2e_orca_await '^Setting'
e2e_screenshot "$E2E_OUT/circles-ring.png"
circle_shot "$E2E_OUT/circles-before.png" "$E2E_OUT/circle-before.png"
circle_shot "$E2E_OUT/circles-ring.png" "$E2E_OUT/circle-ring.png"
difference=$(compare -metric AE "$E2E_OUT/circle-before.png" "$E2E_OUT/circle-ring.png" null: 2>&1 || true)
((difference > 20)) || e2e_fail "the focused I/O Voltage circle shows no ring ($E2E_OUT/circles-ring.png)"
e2e_orca_keys 'IDE Connector push button' Tab
e2e_orca_await '^Information'
e2e_orca_keys 'Protocol/Mode push button' shift+Tab shift+Tab

# ---------------------------------------------------------- I/O Voltage

e2e_log "I/O Voltage: opened from its circle, list first, jumper by its own name"
e2e_orca_keys 'Protocol/Mode panel' space
e2e_orca_await 'These jumpers select'
xdotool key Escape
e2e_poll 10 e2e_window_gone "Protocol/Mode" || e2e_fail "Esc did not close Protocol/Mode"
e2e_orca_keys 'I/O Voltage push button' Tab
e2e_orca_keys 'I/O Voltage panel' Return
e2e_orca_await 'Set the I/O voltage'
e2e_orca_keys '^I/O voltage combo box' Tab
e2e_orca_await '^No PC/104\+ Boards Installed'
e2e_log "an entry picked from the opened list is heard when the list closes"
e2e_orca_keys 'List with 3 items' space
e2e_orca_keys '^PC/104\+ Boards Using 5V' Down
e2e_orca_keys '^PC/104\+ Boards Using 5V\.?$' Return
e2e_orca_keys '^I/O voltage jumper, VI/O to 5V, lower two pins push button' Tab
e2e_orca_not_said '^(3\.3V|VI/O|5V)'
e2e_orca_keys '^(notification )?PC/104\+ Boards Using 3\.3V selected' space
e2e_orca_keys '^(notification )?No PC/104\+ Boards Installed selected' space
# One key at a time: two focus changes in quick succession reach Orca as
# one, the jumper's, which already had the focus, and it says nothing.
e2e_orca_keys '^I/O voltage combo box' shift+Tab
e2e_orca_keys '^I/O voltage jumper, open push button' Tab
xdotool key Escape
e2e_poll 10 e2e_window_gone "I/O Voltage" || e2e_fail "Esc did not close I/O Voltage"

e2e_log "a popup opened again says where the user is again"
e2e_orca_keys 'I/O Voltage panel' Return
e2e_orca_await 'Set the I/O voltage'
xdotool key Escape
e2e_poll 10 e2e_window_gone "I/O Voltage" || e2e_fail "Esc did not close I/O Voltage"

# -------------------------------------------------------- Protocol/Mode

e2e_log "Protocol/Mode: the list heard with every new entry"
e2e_orca_keys 'Protocol/Mode push button' shift+Tab
e2e_orca_keys 'Protocol/Mode panel' Return
e2e_orca_await 'These jumpers select'
e2e_orca_keys '^Communication mode combo box' Tab
e2e_orca_await '^RS-232 \(factory default\)'
e2e_orca_keys '^RS-422\.?$' Down
e2e_log "where am I: the label and the entry"
e2e_orca_keys '^Communication mode combo box' KP_Enter
e2e_orca_await '^RS-422'

e2e_log "a jumper's change is announced once; Return changes nothing"
e2e_orca_keys '^232 A, open check box' Tab
e2e_orca_keys '^(notification )?RS-232 \(factory default\) selected' space
count=$(e2e_orca_since_mark | grep -c 'selected' || true)
((count == 1)) || e2e_fail "the new mode was announced $count times"
e2e_orca_keys '^232 B, fitted check box checked' Tab
e2e_orca_mark
before_return=$E2E_ORCA_MARK
xdotool key Return
e2e_orca_keys '^232 C, fitted' Tab
e2e_orca_keys '^232 B, fitted check box checked' shift+Tab
E2E_ORCA_MARK=$before_return
e2e_orca_not_said 'selected|not checked'

e2e_log "twelve jumpers, twelve announcements"
e2e_orca_keys '^Communication mode combo box' shift+Tab shift+Tab
e2e_orca_keys '^RS-485 \(Two-Wire\)\.?$' Down Down
e2e_orca_keys '^RS-485 Termination \(485 C\) check box' Tab
e2e_log "the termination box says which jumper it changes"
e2e_orca_keys '^(notification )?485 C, open' space
e2e_orca_keys '^(notification )?485 C, fitted' space
heard=()
for expected in "232 A, open" "232 B, open" "232 C, open" \
  "422 A, open" "422 B, open" "485 A, fitted" \
  "485 B, fitted" "485 C, fitted" "485 D, fitted" \
  "485 E, fitted" "485 F, fitted" "485 G, fitted"; do
  e2e_orca_keys "^$(e2e_regex_escape "$expected") check box" Tab
  heard+=("$expected")
done
((${#heard[@]} == 12)) || e2e_fail "heard ${#heard[@]} jumpers"

e2e_log "the sheet for the same settings names the jumpers heard fitted"
"$program" --mode rs485-2w --termination on --sheet "$E2E_OUT/sheet.pdf" \
  || e2e_fail "the sheet for RS-485 (Two-Wire) was not written"
# "Fit 485 A, B, C; leave all others open." names 485 A, 485 B and 485 C.
printed=$(pdftotext "$E2E_OUT/sheet.pdf" - | tr -s ' \n' ' ' | grep -o 'Fit [^;]*;' | head -n1 \
  | sed -e 's/^Fit //' -e 's/;$//' | awk -F', ' '{ for (i = 1; i <= NF; i++) { n = split($i, w, " ");
      if (n > 1) group = w[1]; print group " " w[n] } }')
spoken=$(printf '%s\n' "${heard[@]}" | sed -n 's/, fitted$//p')
[ "$printed" = "$spoken" ] || e2e_fail "the sheet fits
$printed
where speech says fitted
$spoken"
xdotool key Escape
e2e_poll 10 e2e_window_gone "Protocol/Mode" || e2e_fail "Esc did not close Protocol/Mode"

e2e_log "Technical Support reads its contact text as it opens"
e2e_orca_mark
e2e_menu_keys alt+h t
e2e_orca_await '^Technical Support dialog.*ways to get technical support'
e2e_orca_keys '^Setup frame' Escape
e2e_orca_await 'Protocol/Mode push button'

# ------------------------------------------------------------- keys

# What Orca said since `mark` that matches `text`, counted.
said_count() {
  e2e_orca_spoken | tail -n +"$(($1 + 1))" | grep -cE -- "$2" || true
}

e2e_log "a popup says its place in the tour and its description once"
e2e_orca_mark
opened=$E2E_ORCA_MARK
e2e_orca_keys 'Protocol/Mode panel' Return
e2e_orca_await 'These jumpers select'
e2e_log "Tab round the popup: the panel again, without its description"
e2e_orca_keys '^read only text' shift+Tab
e2e_orca_keys 'Protocol/Mode panel' Tab
e2e_orca_not_said 'These jumpers select|dialog'
count=$(said_count "$opened" 'These jumpers select the communication')
((count == 1)) || e2e_fail "the description of Protocol/Mode was said $count times"

e2e_log "Enter on Next goes on; the next popup is described once"
e2e_orca_keys '^Done push button' shift+Tab shift+Tab
e2e_orca_keys '^Next push button' shift+Tab
next=$E2E_ORCA_MARK
e2e_orca_keys 'I/O Voltage panel' Return
e2e_orca_await 'Set the I/O voltage.*possible to damage'
e2e_orca_keys '^I/O voltage combo box' Tab
count=$(said_count "$next" 'possible to damage')
((count == 1)) || e2e_fail "the warning of I/O Voltage was said $count times"

e2e_log "the tour by keys: round from the last and back, Esc to the popup's own circle"
e2e_orca_keys '^Protocol/Mode, 1 of 2, the tour starts again dialog' ctrl+Next
e2e_orca_keys '^I/O Voltage, 2 of 2, round to the last dialog' ctrl+Prior
e2e_log "Next on the last popup says that the tour starts again"
e2e_orca_keys '^The tour starts again at the first' shift+Tab shift+Tab shift+Tab
e2e_orca_keys 'I/O Voltage push button' Escape
e2e_poll 10 e2e_window_gone "I/O Voltage" || e2e_fail "Esc did not close I/O Voltage"

e2e_log "Technical Support by flat review, up to the number, and line by line"
e2e_orca_mark
e2e_menu_keys alt+h t
e2e_orca_await '^Technical Support dialog'
e2e_orca_keys '^Close$' KP_8
# Flat review speaks one line per KP_7, going up. Each press waits for a
# line of its own, and the number counts in any line heard since the first
# press: a slow Orca speaks a line after the next press was made.
e2e_orca_mark
review_start=$E2E_ORCA_MARK
heard_in_review() { e2e_orca_spoken | tail -n +"$((review_start + 1))" | wc -l; }
heard_more_than() { [ "$(heard_in_review)" -gt "$1" ]; }
number_heard() { e2e_orca_spoke_since "$review_start" '\+49 30 5557 2190'; }
for _ in {1..11}; do
  number_heard && break
  lines=$(heard_in_review)
  xdotool key KP_7
  e2e_poll 10 heard_more_than "$lines" || true
done
if ! e2e_poll 10 number_heard; then
  echo "Orca said instead:" >&2
  e2e_orca_since_mark | sed 's/^/  /' >&2
  e2e_fail "flat review did not reach the support number"
fi
e2e_orca_keys '^read only text' Tab
e2e_orca_keys '^First and fastest' Down
e2e_orca_keys '^Setup frame' Escape

e2e_log "the export's question heard in full, the saved sheet confirmed"
# Orca's echo of the last letter typed, the f of sheet.pdf, tells that it
# has caught up with the typing; a folder named at random may hold an f
# of its own, heard long before the end while Orca lags behind the keys.
folder=/tmp/korva9-sheets-$$
rm -rf "$folder" && mkdir "$folder"
E2E_CLEANUP_PATHS+=("$folder")
export_to() {
  e2e_menu_keys alt+f t
  save=$(e2e_wait_window "Export Fitting Sheet as PDF" 20)
  xdotool windowactivate --sync "$save" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+a
  # Typed as a person types: a burst of text changes floods Orca, which
  # then prunes its queue, the confirmation with it.
  e2e_orca_mark
  xdotool type --delay 150 "$folder/sheet.pdf"
  e2e_orca_await '^f ?$'
  e2e_orca_mark
  xdotool key Return
}
export_to
e2e_orca_await 'Saved sheet\.pdf' 30
export_to
e2e_orca_await 'sheet\.pdf already exists\. Do you want to replace it\?' 30
e2e_orca_keys 'Saved sheet\.pdf' alt+y

expect_stale_file_dialog_headers
e2e_exit_program
echo "PASS screenreader"
