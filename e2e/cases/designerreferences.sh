#!/usr/bin/env bash
# A maker types a highlight's option panel into Qt Designer's property
# editor, one key at a time, as Qt Designer writes the property at every
# keystroke. While the name is typed nothing is looked up or asked; when the
# edit is finished the name, another circle's panel, is refused once with
# its error box, and the form keeps and saves the circle's own panel; a
# picture panel's First that names no circle goes back silently; a
# jumper's ClosedFor typed malformed is refused with its box; the
# form Qt Designer saves holds every property the form had, its texts for
# translation and its names and entry numbers not. The photograph,
# named relative to the form's folder, loads: the log holds no warning.
# e2e-unsanitized-host: Debian's Qt Designer loads the plugin
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
source "$(dirname "$0")/../lib.sh"

build=$(cd "$(dirname "$program")/.." && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
designer=/usr/lib/qt6/bin/designer
[ -x "$designer" ] || e2e_fail "no Qt Designer at $designer"
[ -f "$build/plugins/designer/libsetupctrlsplugin.so" ] || e2e_fail "the plugin is not built"

# The program's form in a folder of its own, with the photograph beside it
# instead of in the program's resources.
board=$out/board
rm -rf "$board"
mkdir -p "$board"
cp "$source_dir/app/assets/board.jpg" "$board/board.jpg"
sed -e 's|:/assets/board.jpg|board.jpg|' -e '/<include location="resources.qrc"\/>/d' \
  "$source_dir/app/mainform.ui" >"$board/form.ui"
form=$board/form.ui
cp "$form" "$out/form-before.ui"

E2E_SCREEN_SIZE=1600x1000
e2e_start_display
export HOME=$out/home # Qt Designer's default layout
rm -rf "$HOME"
mkdir -p "$HOME"
export QT_PLUGIN_PATH=$build/plugins
E2E_LOG=$out/designer.log
e2e_start_program "$designer" "$form"
window=$(e2e_wait_window "Qt Designer" 60)
e2e_expect_build_tree_plugin "$build"
e2e_activate_window "$window"

designer_windows() {
  xdotool search --onlyvisible --name '^Qt Designer$' 2>/dev/null | wc -l
}
one_window() { [ "$(designer_windows)" -eq 1 ]; }
# One window for three tenths of a second, polled.
one_window_a_moment() {
  local tries
  for tries in 1 2 3; do
    one_window || return 1
    sleep 0.1
  done
}
two_windows() { [ "$(designer_windows)" -eq 2 ]; }

# In the default layout: the object inspector's filter, its row of the one
# object that passes it, the property editor's filter and its first value.
inspector_filter="1221 106" inspector_row="1210 201" editor_filter="1290 400" editor_value="1340 486"
# The picture panel's row, one level up, when the filter passes it.
image_row="1213 183"

sleep 3 # the form opens inside the main window, after it shows
xdotool mousemove $inspector_filter click 1
xdotool type --delay 20 VIOHighlight
sleep 0.5
xdotool mousemove $inspector_row click 1
sleep 0.5
xdotool mousemove $editor_filter click 1
xdotool type --delay 20 RadioPanel
sleep 0.5
e2e_screenshot "$out/editor.png"
xdotool mousemove $editor_value click --repeat 2 --delay 80 1
sleep 0.5
xdotool key ctrl+a

# No box and no lookup while the name is typed, "M" to "ModePanel".
for key in M o d e P a n e l; do
  xdotool type --delay 0 "$key"
  one_window_a_moment || e2e_fail "a box came up while \"$key\" was typed"
done
e2e_screenshot "$out/typed.png"
! grep -q "RadioPanel names M" "$E2E_LOG" || e2e_fail "prefixes of the name were looked up: $(grep -m1 'names M' "$E2E_LOG")"

# The finished edit: ModePanel belongs to ModeHighlight, refused once.
xdotool key Return
e2e_poll 10 two_windows || e2e_fail "no error box when the edit was finished"
e2e_screenshot "$out/refused.png"
xdotool key Return
e2e_poll 10 one_window || e2e_fail "the error box did not close"
e2e_stays 1 one_window || e2e_fail "the refusal was shown more than once"

# The picture panel's First, typed as a name no circle has: nothing is looked
# up while it is typed, and the finished edit goes back to ModeHighlight.
xdotool mousemove $inspector_filter click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type --delay 20 BoardImage1
sleep 0.5
xdotool mousemove $image_row click 1
sleep 0.5
xdotool mousemove $editor_filter click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type --delay 20 First
sleep 0.5
xdotool mousemove $editor_value click --repeat 2 --delay 80 1
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 Nowhere
e2e_screenshot "$out/first-typed.png"
! grep -q "First names" "$E2E_LOG" || e2e_fail "prefixes of First were looked up: $(grep -m1 'First names' "$E2E_LOG")"
xdotool key Return
e2e_stays 1 one_window || e2e_fail "a box came up for the refused First"
e2e_screenshot "$out/first-refused.png"

# A jumper's ClosedFor typed as "0;1": nothing while it is typed, refused
# with its box when finished; the form keeps "0".
xdotool mousemove $inspector_filter click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type --delay 20 RS232JumperA
sleep 0.5
# The filter leaves the jumper's panel folded: open it and step down.
xdotool mousemove $image_row click 1
sleep 0.5
xdotool key Right
sleep 0.3
xdotool key Down
sleep 0.5
xdotool mousemove $editor_filter click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type --delay 20 ClosedFor
sleep 0.5
xdotool mousemove $editor_value click --repeat 2 --delay 80 1
sleep 0.5
xdotool key ctrl+a
for key in 0 semicolon 1; do
  xdotool key --delay 0 "$key"
  one_window_a_moment || e2e_fail "a box came up while ClosedFor was typed"
done
e2e_screenshot "$out/closedfor-typed.png"
xdotool key Return
e2e_poll 10 two_windows || e2e_fail "no error box for the malformed ClosedFor"
e2e_screenshot "$out/closedfor-refused.png"
xdotool key Return
e2e_poll 10 one_window || e2e_fail "the ClosedFor error box did not close"
e2e_stays 1 one_window || e2e_fail "the ClosedFor refusal was shown more than once"

# Saved, the form keeps the circle's own panel.
form_stamp() { stat -c '%y %s' "$form"; }
form_saved() { [ "$(form_stamp)" != "$before" ]; }
before=$(form_stamp)
e2e_activate_window "$window"
xdotool key --clearmodifiers ctrl+s
e2e_poll 10 form_saved || e2e_fail "the form was not saved"
# Qt Designer saves every property as the form had it (the menu bar's
# height aside, which it measures anew), in its own order.
python3 - "$form" "$out/form-before.ui" <<'PY' || e2e_fail "the saved form differs from the form opened"
import sys
import xml.etree.ElementTree as ET

def properties(path):
    found = {}
    for widget in ET.parse(path).iter('widget'):
        for p in widget.findall('property'):
            found[(widget.get('name'), p.get('name'))] = '|'.join(t.strip() for t in p.itertext() if t.strip())
    return found

saved, before = properties(sys.argv[1]), properties(sys.argv[2])
if saved.get(('VIOHighlight', 'RadioPanel')) != 'VIOPanel':
    sys.exit(f"VIOHighlight names {saved.get(('VIOHighlight', 'RadioPanel'))}")
if saved.get(('RS232JumperA', 'ClosedFor')) != '0':
    sys.exit(f"RS232JumperA's ClosedFor is {saved.get(('RS232JumperA', 'ClosedFor'))}")
if saved.get(('BoardImage1', 'First')) != 'ModeHighlight':
    sys.exit(f"BoardImage1's First is {saved.get(('BoardImage1', 'First'))}")
differences = [f'{key}: {saved.get(key)!r} was {before.get(key)!r}' for key in sorted(set(saved) | set(before))
               if saved.get(key) != before.get(key) and key != ('MainMenu1', 'geometry')]
if differences:
    sys.exit('\n'.join(differences))
# Texts stay for translation, names and entry numbers do not.
for widget, name, translatable in [('ModeHighlight', 'Title', True), ('ModePanel', 'Lines', True),
                                   ('VIOJumper', 'LeftPairName', True), ('TermJumper', 'Caption', True),
                                   ('ModeHighlight', 'RadioPanel', False), ('RS422JumperA', 'ClosedFor', False)]:
    for element in ET.parse(sys.argv[1]).iter('widget'):
        if element.get('name') == widget:
            value = element.find(f"property[@name='{name}']")[0]
            if (value.get('notr') != 'true') != translatable:
                sys.exit(f"{widget}.{name} is saved with notr={value.get('notr')!r}")
PY

xdotool key --clearmodifiers ctrl+q
e2e_wait_program_end 30
echo "PASS designerreferences"
