#!/usr/bin/env bash
# setupctrls-run as a process: a command line without one form ends it with
# exit code 2, a form it cannot run with exit code 1 and one line on
# standard error that names the file. --check needs no display and writes
# its findings alone on standard output. The example board's own command
# line (its settings, the fitting sheet per setting, a bad value, a device
# and a pipe as targets) runs with no display, no platform and no Qt noise.
# Usage: check_command_line.sh <setupctrls-run> <scratch dir> <example form>
set -euo pipefail
runner=$1 out=$2 velta=$3
rm -rf "$out" && mkdir -p "$out/runtime"
chmod 700 "$out/runtime"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the runner on `form` and checks its exit code and that its standard
# error holds `message` (fixed text).
expect_refused() {
  local what=$1 expected=$2 message=$3 status=0
  shift 3
  QT_QPA_PLATFORM=offscreen timeout 20 "$runner" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit code $status instead of $expected"
  grep -qF -- "$message" "$out/stderr" || fail "$what: standard error lacks \"$message\":
$(cat "$out/stderr")"
}

expect_refused "no form" 2 "give one form file"
expect_refused "two forms" 2 "give one form file" a.ui b.ui
expect_refused "--check without a form" 2 "--check takes one form file" --check
expect_refused "missing form" 1 "$out/missing.ui: error: no such file" "$out/missing.ui"
printf '<ui>\n<widget class="QMainWindow" name="Board">\n</ui>\n' >"$out/broken.ui"
expect_refused "malformed form" 1 "$out/broken.ui:3:5: error: malformed XML" "$out/broken.ui"

# The example board as over ssh: no display, no platform, the C locale.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LC_PAPER -u LANG \
    LC_ALL=C XDG_RUNTIME_DIR="$out/runtime" timeout 60 "$runner" "$velta" "$@" >"$out/stdout" 2>"$out/stderr" \
    || status=$?
  stderr=$(cat "$out/stderr")
}
expect_clean() {
  [ "$status" -eq 0 ] || fail "$1: exit code $status; stderr: $stderr"
  [ -z "$stderr" ] || fail "$1: standard error is not empty: $stderr"
}
pdf_text() {
  pdftotext "$1" - | tr -s ' \n' ' '
}

echo "the example board's settings"
run --list-settings
expect_clean "--list-settings"
diff -u - "$out/stdout" <<'LIST' || fail "--list-settings lists other settings"
--irq
  5          IRQ 5 (factory default)
  3          IRQ 3
  4          IRQ 4
  7          IRQ 7
--range
  10v        ±10 V (factory default)
  5v         ±5 V
  0-10v      0 to 10 V
LIST

echo "a sheet per setting"
# Each: the options, then what the sheet must read.
sheets=(
  "--irq 5|Interrupt|IRQ 5 (factory default)|Fit IRQ 5; leave all others open."
  "--irq 3|Interrupt|IRQ 3|Fit IRQ 3; leave all others open."
  "--irq=4|Interrupt|IRQ 4|Fit IRQ 4; leave all others open."
  "--irq 7 --irq 3|Interrupt|IRQ 3|Fit IRQ 3; leave all others open."
  "--range 10v|Input Range|±10 V (factory default)|Bridge ±10 V (the upper two pins)."
  "--range 5v|Input Range|±5 V|Bridge ±5 V (the lower two pins)."
  "--range 0-10v|Input Range|0 to 10 V|Leave all three pins open: no jumper."
)
for case in "${sheets[@]}"; do
  IFS='|' read -r options title entry words <<<"$case"
  # shellcheck disable=SC2086 # the options are split on purpose
  run $options --sheet "$out/sheet.pdf"
  expect_clean "$options"
  text=$(pdf_text "$out/sheet.pdf")
  for expected in "VELTA-4 Jumper Fitting Sheet" "$title" "$entry" "$words"; do
    grep -qF -- "$expected" <<<"$text" || fail "$options: the sheet lacks \"$expected\""
  done
  # The photograph once, at its own 400 by 300 pixels, beside the drawings.
  pdfimages -list "$out/sheet.pdf" | awk 'NR > 2 && $4 == 400 && $5 == 300 && $9 == "jpeg"' | grep -q . \
    || fail "$options: the sheet holds no photograph"
done

echo "a bad value changes and writes nothing"
run --irq 9 --sheet "$out/bad.pdf"
[ "$status" -eq 2 ] || fail "--irq 9: exit code $status, not 2"
grep -qF -- '--irq' <<<"$stderr" && grep -qF '"9"' <<<"$stderr" && grep -qF '5, 3, 4, 7' <<<"$stderr" \
  || fail "--irq 9: the error names not the option, the value and the valid values: $stderr"
[ ! -e "$out/bad.pdf" ] || fail "--irq 9 wrote a sheet"

echo "a pipe and a device are written in place"
mkfifo "$out/fifo"
timeout 30 cat "$out/fifo" >"$out/from-fifo" &
reader=$!
run --irq 4 --sheet "$out/fifo"
expect_clean "a FIFO"
wait "$reader" || fail "the FIFO's reader got no end of the sheet"
[ -p "$out/fifo" ] || fail "the FIFO was replaced by $(stat -c %F "$out/fifo")"
grep -qF "Fit IRQ 4" <<<"$(pdf_text "$out/from-fifo")" || fail "the FIFO's reader got no sheet"
mknod "$out/null-device" c 1 3 || fail "cannot make a device in the scratch folder"
run --sheet "$out/null-device"
expect_clean "a null device"
[ -c "$out/null-device" ] || fail "the null device was replaced by $(stat -c %F "$out/null-device")"
run --sheet -
expect_clean "standard output"
head -c 5 "$out/stdout" | grep -q '%PDF-' || fail "--sheet - wrote no PDF to standard output"

echo "the check"
# --check without any display: the example board says nothing; a broken
# form gives its one line on standard output, nothing on standard error.
check() {
  local status=0
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$runner" --check "$@" \
    >"$out/stdout" 2>"$out/stderr" || status=$?
  echo "$status"
}
[ "$(check "$velta")" -eq 0 ] || fail "the example board does not pass the check"
[ ! -s "$out/stdout" ] && [ ! -s "$out/stderr" ] || fail "the example board's check wrote:
$(cat "$out/stdout" "$out/stderr")"
sed 's|<widget class="TBoardHighlight" name="IRQHighlight">|&\n     <property name="HighlightType"><enum>THighlightTypes::htWarning</enum></property>|' \
  "$velta" >"$out/velta4.ui"
cp "$(dirname "$velta")/board.jpg" "$(dirname "$velta")/help.rtf" "$out/"
line=$(grep -n htWarning "$out/velta4.ui" | cut -d: -f1)
[ "$(check "$out/velta4.ui")" -eq 1 ] || fail "an unknown circle type passed the check"
[ ! -s "$out/stderr" ] || fail "the check wrote on standard error: $(cat "$out/stderr")"
grep -qx "$out/velta4.ui:$line: error: IRQHighlight.HighlightType: unknown value THighlightTypes::htWarning; it takes htOptions, htSettings, htCalibration" "$out/stdout" \
  || fail "the check did not name the unknown type on line $line: $(cat "$out/stdout")"
[ "$(wc -l <"$out/stdout")" -eq 1 ] || fail "the check wrote more than one line: $(cat "$out/stdout")"
echo "PASS runner command line"
