#!/usr/bin/env bash
# The program's command line as a shell or a script meets it: without a
# display, with its exit statuses, and with nothing broken left behind when a
# sheet cannot be written.
set -euo pipefail
program=$(realpath "$1") out=$2
rm -rf "$out"
mkdir -p "$out/runtime"
chmod 700 "$out/runtime"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program with no display, no platform, no locale and no runtime
# folder but the variables given before "--". Sets status, stdout and stderr.
run_with() {
  local settings=()
  while [ "$1" != "--" ]; do settings+=("$1"); shift; done
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    -u LC_ALL -u LC_PAPER -u LANG "${settings[@]}" \
    timeout 60 "$program" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  stdout=$(cat "$out/stdout")
  stderr=$(cat "$out/stderr")
}

# Runs the program as over ssh: no display, C locale unless the caller sets
# LC_ALL.
run() {
  run_with LC_ALL="${LC_ALL:-C}" XDG_RUNTIME_DIR="$out/runtime" -- "$@"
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
for expected in "RS-485 (Two-Wire)" "RS-485 Termination (485 C): open" "PC/104+ Boards Using 3.3V" \
  "Fit 485 A, B, D, E, F, G; leave all others open." "Bridge VI/O to 3.3V, upper two pins."; do
  pdf_text "$out/sheet.pdf" | grep -qF -- "$expected" || fail "the sheet lacks \"$expected\""
done

echo "Letter where the locale measures in US units"
LC_ALL=en_US.UTF-8 run --sheet "$out/letter.pdf"
expect_status 0 "--sheet in en_US"
pdfinfo "$out/letter.pdf" | grep -q '^Page size:.*(letter)' || fail "en_US does not give Letter"

echo "German for a German user, however the language is set"
# LANGUAGE wins over the locale, as in other Qt programs; without it
# LC_ALL, LC_MESSAGES and LANG say the language.
for setting in LANG=de_DE.UTF-8 LC_MESSAGES=de_DE.UTF-8 LANGUAGE=de:en "LANGUAGE=de LC_ALL=C"; do
  read -r -a language <<<"$setting"
  run_with "${language[@]}" XDG_RUNTIME_DIR="$out/runtime" -- \
    --mode rs485-2w --termination off --io-voltage 3.3v --sheet "$out/german.pdf"
  expect_status 0 "--sheet with $setting"
  pdfinfo "$out/german.pdf" | grep -q '^Page size:.*(A4)' || fail "the German sheet is not A4"
  for expected in "KORVA-9 Jumper-Bestückungsblatt" "Zu steckende Einstellungen" "RS-485 (Zweidraht)" \
    "RS-485-Abschluss (485 C): offen" "PC/104+-Karten mit 3,3V" \
    "485 A, B, D, E, F, G stecken; alle anderen offen lassen." "VI/O auf 3,3V, obere zwei Stifte überbrücken." \
    "Technische Unterstützung" "montags bis freitags"; do
    pdf_text "$out/german.pdf" | grep -qF -- "$expected" || fail "the sheet with $setting lacks \"$expected\""
  done
done
run_with LANG=de_DE.UTF-8 -- --help
expect_status 0 "--help in German"
for expected in "Optionen:" "--sheet <DATEI>         Das Bestückungsblatt für diese Einstellungen als PDF" \
  "Jede Einstellung mit ihren Werten ausgeben" "Zeigt Hilfe zu den Kommandozeilenoptionen an." \
  "RS-485-Abschluss (Jumper 485 C)" "Protokoll/Betriebsart: rs232, rs422, rs485-2w,"; do
  grep -qF -- "$expected" <<<"$stdout" || fail "the German help lacks \"$expected\": $stdout"
done
run_with LANG=de_DE.UTF-8 -- --mode rs485-3w
expect_status 2 "a wrong value in German"
expect_error "unbekannter Wert \"rs485-3w\" für --mode" "a wrong value in German"
echo "English before German keeps the program English"
run_with LANGUAGE=en:de LANG=de_DE.UTF-8 -- --help
grep -qF -- "Write the fitting sheet for these settings to FILE" <<<"$stdout" \
  || fail "LANGUAGE=en:de does not give English: $stdout"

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
mkfifo "$out/unread.pdf"
run --sheet "$out/unread.pdf"
expect_status 1 "a pipe no one reads"
expect_error "no program reads from the pipe" "a pipe no one reads"
ln -s loop-b.pdf "$out/loop-a.pdf" && ln -s loop-a.pdf "$out/loop-b.pdf"
run --sheet "$out/loop-a.pdf"
expect_status 1 "a symbolic link loop"
expect_error "leads round in a loop" "a symbolic link loop"
[ -L "$out/loop-a.pdf" ] || fail "a symbolic link loop was replaced by a file"

# A name that is not UTF-8 (Latin-1 "ä") is refused, not written under
# another name.
latin1=$(printf '%s/sheet-\344.pdf' "$out")
run --sheet "$latin1"
expect_status 1 "a name that is not UTF-8"
expect_error "not UTF-8" "a name that is not UTF-8"
[ -z "$(find "$out" -maxdepth 1 -name 'sheet-*')" ] || fail "a sheet was written for a name that is not UTF-8: $(ls "$out")"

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

echo "commands without a window never reach for a display and print only their own lines"
# A forwarded display that is gone, and a Wayland session whose socket
# nobody listens on; no runtime folder, as for root in a plain shell.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$out/dead-wayland"
for place in "DISPLAY=localhost:10.0" "WAYLAND_DISPLAY=$out/dead-wayland XDG_SESSION_TYPE=wayland DISPLAY=:97"; do
  for command in --help --help-all --version --list-settings "--sheet $out/anywhere.pdf"; do
    # shellcheck disable=SC2086 # both lists are split on purpose
    run_with LC_ALL=C $place -- $command
    expect_status 0 "$command with $place"
    [ -z "$stderr" ] || fail "$command with $place wrote to standard error: $stderr"
    [ -n "$stdout" ] || [ "${command%% *}" = --sheet ] || fail "$command with $place printed nothing"
  done
done
grep -qF -- "-platform" <<<"$(run --help-all; echo "$stdout")" || fail "--help-all lacks Qt's options"

echo "a missing value is an error, not the next option"
cd "$out"
run --sheet --list-settings
cd - >/dev/null
expect_status 2 "--sheet --list-settings"
expect_error "Missing value after '--sheet'" "--sheet --list-settings"
[ ! -e "$out/--list-settings" ] || fail "--sheet --list-settings wrote a file named --list-settings"
run --mode --sheet "$out/x.pdf"
expect_status 2 "--mode --sheet"
expect_error "Missing value after '--mode'" "--mode --sheet"

echo "every value given is checked, the last one wins"
run --mode bogus --mode rs422 --list-settings
expect_status 2 "--mode bogus --mode rs422"
expect_error 'unknown value "bogus" for --mode' "--mode bogus --mode rs422"
run --mode rs422 --mode rs485-4w --termination off --sheet "$out/last.pdf"
expect_status 0 "repeated --mode"
pdf_text "$out/last.pdf" | grep -qF "RS-485 (Four-Wire)" || fail "the last --mode did not win"

echo "termination outside an RS-485 mode is said"
for mode in rs232 rs422; do
  run --mode "$mode" --termination on --list-settings
  expect_status 0 "--mode $mode --termination on"
  expect_error "--termination applies to the RS-485 modes only" "--mode $mode --termination on"
done

echo "the paper follows LC_ALL, then LC_PAPER, then LANG"
while IFS='|' read -r settings paper; do
  # shellcheck disable=SC2086 # the settings are split on purpose
  run_with XDG_RUNTIME_DIR="$out/runtime" $settings -- --sheet "$out/paper.pdf"
  expect_status 0 "$settings"
  pdfinfo "$out/paper.pdf" | grep -q "^Page size:.*($paper)" || fail "$settings does not give $paper"
done <<'TABLE'
LC_PAPER=en_US.UTF-8 LANG=de_DE.UTF-8|letter
LC_ALL=de_DE.UTF-8 LC_PAPER=en_US.UTF-8|A4
LC_PAPER=de_DE.UTF-8 LANG=en_US.UTF-8|A4
LANG=en_CA.UTF-8|letter
TABLE

echo "standard output: the sheet with -, and output that cannot be written"
status=0
env -u DISPLAY LC_ALL=C XDG_RUNTIME_DIR="$out/runtime" "$program" --sheet - >"$out/piped.pdf" 2>"$out/stderr" || status=$?
expect_status 0 "--sheet -"
[ "$(pdfinfo "$out/piped.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "--sheet - wrote no one-page PDF"
[ "$(env -u DISPLAY LC_ALL=C "$program" --sheet - 2>/dev/null | head -c 5)" = "%PDF-" ] || fail "--sheet - | does not stream a PDF"

echo "devices and pipes are written in place"
mkfifo "$out/fifo"
# Bounded: a program that replaces the FIFO leaves its reader waiting.
timeout 30 cat "$out/fifo" >"$out/from-fifo" &
reader=$!
run --sheet "$out/fifo"
[ -p "$out/fifo" ] || fail "the FIFO was replaced by $(stat -c %F "$out/fifo")"
wait "$reader" || fail "the FIFO's reader got no end of the sheet"
expect_status 0 "a FIFO"
[ "$(pdfinfo "$out/from-fifo" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "the FIFO's reader got no one-page PDF"
if mknod "$out/null-device" c 1 3 2>/dev/null && mknod "$out/full-device" c 1 7 2>/dev/null; then
  run --sheet "$out/null-device"
  expect_status 0 "a null device"
  [ -c "$out/null-device" ] || fail "the null device was replaced by $(stat -c %F "$out/null-device")"
  run --sheet "$out/full-device"
  expect_status 1 "a full device"
  expect_error "No space left on device" "a full device"
  [ -c "$out/full-device" ] || fail "the full device was replaced by $(stat -c %F "$out/full-device")"
  for command in --list-settings --help --version; do
    status=0
    env -u DISPLAY LC_ALL=C XDG_RUNTIME_DIR="$out/runtime" "$program" $command >"$out/full-device" 2>"$out/stderr" || status=$?
    stderr=$(cat "$out/stderr")
    expect_status 1 "$command to a full device"
    expect_error "No space left on device" "$command to a full device"
  done
else
  echo "skipped: no device nodes can be made here (needs root with CAP_MKNOD)"
fi

echo "PASS commandline"
