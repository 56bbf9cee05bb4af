#!/usr/bin/env bash
# Board forms made as an attacker would make them, run by setupctrls-run as
# a process: each must end at once with exit code 1 and a line that names
# the form and says why, never with a crash or a hang. The large forms are
# made here, in the scratch folder.
# Usage: check_hostile_forms.sh <setupctrls-run> <example board folder> <scratch dir>
set -euo pipefail
runner=$(realpath "$1") example=$2 out=$(realpath -m "$3")
rm -rf "$out" && mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the runner on a form and checks that it ends with exit code 1 and
# that its standard error holds `message` (fixed text). The timeout only
# turns a hang into a failure: a refusal comes at once.
expect_refused() {
  local what=$1 form=$2 message=$3 status=0
  timeout 60 "$runner" "$form" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit code $status instead of 1: $(head -c 2000 "$out/stderr")"
  grep -qF -- "$message" "$out/stderr" || fail "$what: standard error lacks \"$message\":
$(head -c 2000 "$out/stderr")"
  echo "ok: $what"
}

# A main window whose client area holds $1 and whose form ends with $2.
form() {
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n'
  printf ' <widget class="QMainWindow" name="BoardForm">\n  <widget class="QWidget" name="ClientArea">\n'
  printf '%s\n' "$1"
  printf '  </widget>\n </widget>\n%s\n</ui>\n' "${2:-}"
}

cp "$example/board.jpg" "$out/board.jpg"
printf '{\\rtf1\\ansi Help\\par}' >"$out/help.rtf"
mkfifo "$out/fifo"

highlight='   <widget class="TBoardImage" name="BoardImage1">
    <widget class="TBoardHighlight" name="ModeHighlight"/>
   </widget>
   <widget class="QPushButton" name="Button"/>'
connection() {
  printf ' <connections>\n  <connection>\n   <sender>%s</sender>\n   <signal>%s</signal>\n' "$1" "$2"
  printf '   <receiver>%s</receiver>\n   <slot>%s</slot>\n  </connection>\n </connections>' "$3" "$4"
}

form "$highlight" "$(connection Button 'clicked()' ModeHighlight 'deleteLater()')" >"$out/delete-highlight.ui"
expect_refused "deleteLater on a circle" "$out/delete-highlight.ui" \
  "$out/delete-highlight.ui:16: error: a connection to deleteLater() is refused"
form "$highlight" "$(connection Button 'clicked()' BoardForm 'deleteLater()')" >"$out/delete-window.ui"
expect_refused "deleteLater on the main window" "$out/delete-window.ui" "a connection to deleteLater() is refused"
form "$highlight" "$(connection ModeHighlight 'destroyed()' BoardForm 'close()')" >"$out/destroyed.ui"
expect_refused "a connection from destroyed()" "$out/destroyed.ui" "a connection from the signal destroyed() is refused"

form '   <widget class="QWidget" name="Box"><layout class="TBogusLayout" name="Lay"/></widget>' >"$out/layout.ui"
expect_refused "a bogus class in a layout" "$out/layout.ui" "$out/layout.ui:5: error: unknown layout class TBogusLayout"

python3 - "$out" <<'PY'
import sys
out = sys.argv[1]
head = '<?xml version="1.0"?>\n<ui version="4.0">\n<widget class="QMainWindow" name="W">\n'
tail = '</widget>\n</ui>\n'
with open(out + "/nested.ui", "w") as f:
    f.write(head + "".join('<widget class="QWidget" name="N%d">\n' % i for i in range(10000))
            + "</widget>\n" * 10000 + tail)
with open(out + "/siblings.ui", "w") as f:
    f.write(head + "".join('<widget class="QWidget" name="S%d"/>\n' % i for i in range(100000)) + tail)
with open(out + "/deep.ui", "w") as f:
    f.write(head + "<a>" * 100000 + "</a>" * 100000 + "\n" + tail)
with open(out + "/large.ui", "w") as f:
    f.write(head + "<!-- %s -->\n" % ("x" * (5 * 1024 * 1024)) + tail)
# The photograph's header says 30000 x 30000 pixels; the file stays small.
data = bytearray(open(out + "/board.jpg", "rb").read())
frame = data.find(b"\xff\xc2")
data[frame + 5:frame + 9] = (30000).to_bytes(2, "big") * 2
open(out + "/huge.jpg", "wb").write(data)
PY
expect_refused "10,000 nested widgets" "$out/nested.ui" "error: widgets nested more than 32 deep"
expect_refused "100,000 sibling widgets" "$out/siblings.ui" "error: more than 2000 widgets"
expect_refused "XML 100,000 deep" "$out/deep.ui" "error: elements nested more than 128 deep"
expect_refused "a form of 5 MB" "$out/large.ui" "cannot be read: larger than 4194304 bytes"

geometry() {
  form "   <widget class=\"$1\" name=\"Part\">
    <property name=\"geometry\"><rect><x>$2</x><y>0</y><width>$3</width><height>$4</height></rect></property>
   </widget>" >"$out/geometry.ui"
}
geometry TBoardHighlight 0 40000 40000
expect_refused "a highlight of 40000 x 40000" "$out/geometry.ui" "error: width 40000 of geometry is not a number from 0 to 4096"
geometry TRadioPanel 0 100 100000
expect_refused "an option panel 100000 high" "$out/geometry.ui" "error: height 100000 of geometry"
geometry QWidget 2147483600 10 10
expect_refused "a place near the largest integer" "$out/geometry.ui" "error: x 2147483600 of geometry is not a number from -8192 to 8192"

picture() {
  form "   <widget class=\"TBoardImage\" name=\"BoardImage1\">
    <property name=\"Picture\"><$1>$2</$1></property>
   </widget>" >"$out/picture.ui"
}
picture string huge.jpg
expect_refused "a photograph declaring 30000 x 30000 pixels" "$out/picture.ui" "the image declares 30000 × 30000 pixels"
picture cstring fifo
expect_refused "a photograph given as a byte string that is a pipe" "$out/picture.ui" "BoardImage1.Picture: cannot read fifo ($out/fifo): not a regular file"
if mknod "$out/zero" c 1 5 2>/dev/null; then
  picture cstring zero
  expect_refused "a photograph that is a device" "$out/picture.ui" "cannot read zero ($out/zero): not a regular file"
fi
form '   <widget class="TSupporterComponent" name="SetSup">
    <property name="HelpFile"><cstring>fifo</cstring></property>
   </widget>' >"$out/help.ui"
expect_refused "a help file given as a byte string that is a pipe" "$out/help.ui" "SetSup.HelpFile: cannot read fifo"

# Qt's own properties that name files.
qt_file() {
  form "   <widget class=\"$1\" name=\"Part\">
    <property name=\"$2\">$3</property>
   </widget>" >"$out/qtfile.ui"
  expect_refused "$1.$2 naming a pipe" "$out/qtfile.ui" "$out/qtfile.ui:6: error: $2 names a file Qt would read: $4"
}
qt_file QLabel pixmap "<pixmap>fifo</pixmap>" "$out/fifo: not a regular file"
qt_file QWidget windowIcon "<iconset><normaloff>fifo</normaloff></iconset>" "$out/fifo: not a regular file"
(cd "$out" && qt_file QTextBrowser source "<url><string>fifo</string></url>" "$out/fifo: not a regular file")
(cd "$out" && qt_file QWidget styleSheet "<string>background-image: url(fifo)</string>" "$out/fifo: not a regular file")
(cd "$out" && qt_file QLabel text "<string>&lt;img src=\"fifo\"&gt;</string>" "$out/fifo: not a regular file")

expect_refused "a form that is a pipe" "$out/fifo" "$out/fifo: error: cannot be read: not a regular file"
echo "PASS hostile forms"
