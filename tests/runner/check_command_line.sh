#!/usr/bin/env bash
# setupctrls-run as a process: a form it cannot run ends it at once with
# exit code 1 and one line on standard error that names the file. --check
# needs no display and writes its findings alone on standard output.
# Usage: check_command_line.sh <setupctrls-run> <scratch dir>
set -euo pipefail
runner=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the runner on `form` and checks its exit code and that its standard
# error holds `message` (fixed text).
expect_refused() {
  local what=$1 message=$2 status=0
  shift 2
  timeout 20 "$runner" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit code $status instead of 1"
  grep -qF -- "$message" "$out/stderr" || fail "$what: standard error lacks \"$message\":
$(cat "$out/stderr")"
}

expect_refused "no form" "give one form file"
expect_refused "two forms" "give one form file" a.ui b.ui
expect_refused "missing form" "$out/missing.ui: error: no such file" "$out/missing.ui"
printf '<ui>\n<widget class="QMainWindow" name="Board">\n</ui>\n' >"$out/broken.ui"
expect_refused "malformed form" "$out/broken.ui:3:5: error: malformed XML" "$out/broken.ui"

# --check without any display: the example board says nothing; a broken
# form gives its one line on standard output, nothing on standard error.
examples=$(cd "$(dirname "$0")/../../examples" && pwd)
check() {
  local status=0
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$runner" --check "$@" \
    >"$out/stdout" 2>"$out/stderr" || status=$?
  echo "$status"
}
[ "$(check "$examples/velta4/velta4.ui")" -eq 0 ] || fail "the example board does not pass the check"
[ ! -s "$out/stdout" ] && [ ! -s "$out/stderr" ] || fail "the example board's check wrote:
$(cat "$out/stdout" "$out/stderr")"
sed 's|<widget class="TBoardHighlight" name="IRQHighlight">|&\n     <property name="HighlightType"><enum>THighlightTypes::htWarning</enum></property>|' \
  "$examples/velta4/velta4.ui" >"$out/velta4.ui"
cp "$examples/velta4/board.jpg" "$examples/velta4/help.rtf" "$out/"
line=$(grep -n htWarning "$out/velta4.ui" | cut -d: -f1)
[ "$(check "$out/velta4.ui")" -eq 1 ] || fail "an unknown circle type passed the check"
[ ! -s "$out/stderr" ] || fail "the check wrote on standard error: $(cat "$out/stderr")"
grep -qx "$out/velta4.ui:$line: error: IRQHighlight.HighlightType: unknown value THighlightTypes::htWarning; it takes htOptions, htSettings, htCalibration" "$out/stdout" \
  || fail "the check did not name the unknown type on line $line: $(cat "$out/stdout")"
[ "$(wc -l <"$out/stdout")" -eq 1 ] || fail "the check wrote more than one line: $(cat "$out/stdout")"
echo "PASS runner command line"
