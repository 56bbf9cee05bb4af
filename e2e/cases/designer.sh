#!/usr/bin/env bash
# Qt Designer, with the component set's plugin found through QT_PLUGIN_PATH,
# opens the program's form: the form editor shows the photograph inside the
# picture panel's dashed frame with its nine circles, and the widget box
# lists the board components with their icons.
# e2e-unsanitized-host: Debian's Qt Designer loads the plugin
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
source "$(dirname "$0")/../lib.sh"

build=$(cd "$(dirname "$program")/.." && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
form=$source_dir/app/mainform.ui
designer=/usr/lib/qt6/bin/designer
[ -x "$designer" ] || e2e_fail "no Qt Designer at $designer"
[ -f "$build/plugins/designer/libsetupctrlsplugin.so" ] || e2e_fail "the plugin is not built"

E2E_SCREEN_SIZE=1600x1000
e2e_start_display
# A home of its own, so that Qt Designer starts with its default layout.
export HOME=$out/home
rm -rf "$HOME"
mkdir -p "$HOME"
export QT_PLUGIN_PATH=$build/plugins QT_DEBUG_PLUGINS=1
# Set on its own line: set in front of the call, it would be gone again by
# the time the clean-up checks the log.
E2E_LOG=$out/designer.log
# Qt Designer sets the form's properties before it registers the form's
# resources, so the panel's first try at its picture fails and says so; it
# tries again once they are there, which the photograph in the form editor
# below shows.
E2E_EXPECTED_WARNINGS+=('^qt-warning BoardImage1: cannot show the picture :/assets/board\.jpg: ')
e2e_start_program "$designer" "$form"
window=$(e2e_wait_window "Qt Designer" 60)
e2e_expect_build_tree_plugin "$build"
xdotool windowactivate --sync "$window" 2>/dev/null || true

# The photograph as the panel stretches it, to compare the form editor with.
convert "$source_dir/app/assets/board.jpg" -resize '400x400!' "$out/photograph.ppm"

# Finds the picture panel by its dashed frame and checks what lies inside:
# the photograph, and at each circle's ring a tint of its type's colour.
# Prints where the frame was found.
check_form_editor() {
  convert "$1" "$out/shot.ppm"
  python3 - "$out/shot.ppm" "$out/photograph.ppm" "$form" <<'PY'
import sys
import xml.etree.ElementTree as ET

def read_ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]

sw, sh, shot = read_ppm(sys.argv[1])
pw, ph, photo = read_ppm(sys.argv[2])

def pixel(buf, w, x, y):
    i = 3 * (y * w + x)
    return buf[i], buf[i + 1], buf[i + 2]

# The frame's edges: dashes of about four dark pixels with gaps of about
# two, chained over nearly 400 pixels (the corners may fall into gaps).
def longest_dash_chain(dark_flags):
    runs, start = [], None
    for i, flag in enumerate(dark_flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            runs.append((start, i))
            start = None
    best, chain = (0, 0), None
    for begin, end in runs:
        if 3 <= end - begin <= 5:
            if chain and begin - chain[1] <= 3:
                chain = (chain[0], end)
            else:
                chain = (begin, end)
            if chain[1] - chain[0] > best[1] - best[0]:
                best = chain
        else:
            chain = None
    return best

def dark_at(x, y):
    return max(pixel(shot, sw, x, y)) < 16

frame = None
for y in range(sh - 400):
    row = [max(shot[i:i + 3]) < 16 for i in range(3 * y * sw, 3 * (y + 1) * sw, 3)]
    begin, end = longest_dash_chain(row)
    if end - begin < 380:
        continue
    for x in range(max(begin - 6, 0), begin + 2):
        top, bottom = longest_dash_chain([dark_at(x, y + i) for i in range(400)])
        if bottom - top >= 380 and top <= 6:
            frame = (x, y)
            break
    if frame:
        break
if not frame:
    sys.exit('no dashed 400-pixel frame in the form editor')
fx, fy = frame

# The photograph inside, away from the circles and the frame.
circles = []
for widget in ET.parse(sys.argv[3]).iter('widget'):
    if widget.get('class') == 'TBoardHighlight':
        rect = widget.find("property[@name='geometry']/rect")
        kind = widget.find("property[@name='HighlightType']/enum")
        circles.append((widget.get('name'), *[int(rect.find(k).text) for k in ('x', 'y', 'width', 'height')],
                        'options' if kind is not None else 'settings'))
def in_circle(x, y):
    return any(cx - 2 <= x <= cx + cw + 2 and cy - 2 <= y <= cy + ch + 2 for _, cx, cy, cw, ch, _ in circles)
differences = [sum(abs(a - b) for a, b in zip(pixel(shot, sw, fx + x, fy + y), pixel(photo, pw, x, y)))
               for y in range(8, 392, 16) for x in range(8, 392, 16) if not in_circle(x, y)]
mean = sum(differences) / len(differences)
if mean > 45:
    sys.exit(f'the form editor does not show the photograph: mean difference {mean:.0f}')

# Each circle's ring peak, right and left of its centre, carries its tint.
for name, cx, cy, cw, ch, kind in circles:
    y = cy + ch // 2
    for x in (cx + round((cw - 1) * 0.9375), cx + round((cw - 1) * 0.0625)):
        r, g, b = pixel(shot, sw, fx + x, fy + y)
        pr, pg, pb = pixel(photo, pw, x, y)
        tint = (b - pb) - ((r - pr) + (g - pg)) / 2
        if (kind == 'options' and tint < 25) or (kind == 'settings' and tint > -25):
            sys.exit(f'{name} shows no {kind} ring at ({x}, {y}): {r},{g},{b} over {pr},{pg},{pb}')
print(fx, fy, len(circles))
PY
}

frame=""
for attempt in $(seq 1 30); do
  sleep 1
  e2e_screenshot "$out/designer.png"
  frame=$(check_form_editor "$out/designer.png" 2>"$out/check.log") && break
done
[ -n "$frame" ] || e2e_fail "$(cat "$out/check.log")"
read -r frame_x frame_y circle_count <<<"$frame"
[ "$circle_count" = 9 ] || e2e_fail "the form has $circle_count circles, not 9"
e2e_log "picture panel at $frame_x,$frame_y with $circle_count circles"
grep -q "libsetupctrlsplugin.so" "$out/designer.log" || e2e_fail "Qt Designer did not load the plugin"

# The pointer on a circle opens no popup on a form being designed: the
# popup would carry the option panel off the form. Qt adds the
# application's name to a window's title, so a popup would be titled
# "COM2 — Qt Designer": any new window of Qt Designer counts.
designer_windows() {
  xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | LC_ALL=C sort -u
}
no_popup_since() {
  [ "$(designer_windows)" = "$1" ] && ! xdotool search --onlyvisible --name '^COM2' >/dev/null 2>&1
}
before=$(designer_windows)
[ -n "$before" ] || e2e_fail "no window of Qt Designer found by its process"
circle_x=$((frame_x + 299 + 24)) circle_y=$((frame_y + 287 + 12))
e2e_move_pointer $((circle_x - 30)) "$circle_y"
e2e_move_pointer "$circle_x" "$circle_y"
e2e_stays 3 no_popup_since "$before" || e2e_fail "the COM2 circle opened a popup in Qt Designer"
# And Qt Designer was not just slow: it answers a key pressed after those
# 3 s, so it had handled the pointer's arrival, which came before the key.
# (Asked before the wait, its menu would take the pointer and close a
# popup that had opened.)
MAIN_WINDOW=$window
e2e_program_answers || e2e_fail "Qt Designer did not answer a key with the pointer on the circle"
e2e_move_pointer 1 1

# The widget box: the components' group comes last; scrolled to its end, it
# shows the board components with their icons.
read -r wx wy ww wh < <(e2e_window_geometry "$window")
xdotool mousemove $((wx + 100)) $((wy + 500))
for step in $(seq 1 80); do
  xdotool click 5
done
sleep 1
e2e_screenshot "$out/widgetbox.png"
convert "$out/widgetbox.png" -crop "260x$((wh))+${wx}+${wy}" +repage "$out/widgetbox-strip.png"
# One colour of each icon, as drawn in designer/icons.
for colour in "47,107,58" "230,200,0" "212,208,200" "255,255,0" "128,0,0"; do
  convert "$out/widgetbox-strip.png" -fill black +opaque "rgb($colour)" -format "%[fx:mean>0?1:0]" info: |
    grep -q 1 || e2e_fail "the widget box shows no icon with the colour rgb($colour)"
done

# Quit as a user does; the form was not changed, so nothing asks to save it.
e2e_activate_window "$window"
xdotool key --clearmodifiers ctrl+q
e2e_wait_program_end 30
echo "PASS designer"
