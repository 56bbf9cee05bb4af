#!/usr/bin/env bash
# setupctrls-run as a process: a form it cannot run ends it at once with
# exit code 1 and one line on standard error that names the file.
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
expect_refused "missing form" "setupctrls-run: $out/missing.ui: no such file" "$out/missing.ui"
printf '<ui>\n<widget class="QMainWindow" name="Board">\n</ui>\n' >"$out/broken.ui"
expect_refused "malformed form" "setupctrls-run: $out/broken.ui:3:5: malformed XML" "$out/broken.ui"
echo "PASS runner command line"
