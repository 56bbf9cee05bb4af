#!/usr/bin/env bash
# The program's command line as a shell or a script meets it: without a
# display, with its exit statuses, and with nothing broken left behind when a
# sheet cannot be written.
set -euo pipefail
program=$1 out=$2
rm -rf "$out"
mkdir -p "$out/runtime"
chmod 700 "$out/runtime"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program as over ssh: no display, no platform chosen, C locale
# unless the caller sets LC_ALL. Sets status, stdout and stderr.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="${LC_ALL:-C}" \
    XDG_RUNTIME_DIR="$out/runtime" timeout 60 "$program" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  stdout=$(cat "$out/stdout")
  stderr=$(cat "$out/stderr")
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: status $status, not $1; stderr: $stderr"
}

expect_error() {
  grep -qF -- "$1" <<<"$stderr" || fail "$2: the error does not mention \"$1\": $stderr"
}

pdf_text() {
  pdftotext "$1" - | tr -s ' \n' ' '
}

echo "sheet without a display"
run --mode rs485-2w --termination off --io-voltage 3.3v --sheet "$out/sheet.pdf"
expect_status 0 "--sheet"
[ "$(pdfinfo "$out/sheet.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "the sheet is not one page"
pdfinfo "$out/sheet.pdf" | grep -q '^Page size:.*(A4)' || fail "the C locale does not give A4"
for expected in "RS-485 (Two-Wire)" "RS-485 Termination: off" "PC/104+ Boards Using 3.3V"; do
  pdf_text "$out/sheet.pdf" | grep -qF -- "$expected" || fail "the sheet lacks \"$expected\""
done

echo "Letter where the locale measures in US units"
LC_ALL=en_US.UTF-8 run --sheet "$out/letter.pdf"
expect_status 0 "--sheet in en_US"
pdfinfo "$out/letter.pdf" | grep -q '^Page size:.*(letter)' || fail "en_US does not give Letter"

echo "settings listed without a display"
run --list-settings
expect_status 0 "--list-settings"
grep -qx '  rs485-2w   RS-485 (Two-Wire)' <<<"$stdout" || fail "--list-settings lacks the two-wire mode: $stdout"
grep -qx -- '--io-voltage' <<<"$stdout" || fail "--list-settings lacks --io-voltage"

echo "the window without a display is refused, not aborted"
run --mode rs422
expect_status 1 "the window without a display"
expect_error "no display" "the window without a display"

echo "bad values"
while IFS='|' read -r option value; do
  run --sheet "$out/bad.pdf" "$option" "$value"
  expect_status 2 "$option $value"
  expect_error "unknown value \"$value\" for $option; valid values:" "$option $value"
  [ ! -e "$out/bad.pdf" ] || fail "$option $value wrote a sheet"
done <<'TABLE'
--mode|rs-232
--termination|yes
--io-voltage|12v
TABLE

echo "sheets that cannot be written"
run --sheet "$out/missing/sheet.pdf"
expect_status 1 "a missing folder"
expect_error "$out/missing/sheet.pdf" "a missing folder"
expect_error "No such file or directory" "a missing folder"
mkdir "$out/folder.pdf"
run --sheet "$out/folder.pdf"
expect_status 1 "a folder as the sheet"
expect_error "$out/folder.pdf" "a folder as the sheet"

echo "a full disk leaves the earlier sheet as it was"
mkdir "$out/full"
echo "an earlier sheet" >"$out/full/sheet.pdf"
# Writes beyond 64 KiB fail as on a full disk; the signal is ignored so that
# the program sees the failed write.
(ulimit -f 64; trap '' XFSZ; run --sheet "$out/full/sheet.pdf"; echo "$status" >"$out/full-status"; cp "$out/stderr" "$out/full-stderr")
status=$(cat "$out/full-status") stderr=$(cat "$out/full-stderr")
expect_status 1 "a full disk"
expect_error "File too large" "a full disk"
[ "$(cat "$out/full/sheet.pdf")" = "an earlier sheet" ] || fail "a failed write changed the earlier sheet"
[ "$(ls -A "$out/full")" = "sheet.pdf" ] || fail "a failed write left files behind: $(ls -A "$out/full")"

echo "PASS commandline"
