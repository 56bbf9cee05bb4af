#!/usr/bin/env bash
# An X server that answers but turns the program away (an XAUTHORITY whose
# cookie it does not accept, as under sudo or in a service): the program
# and the board runner each end with exit code 1 and one line naming the
# display and the reason, never an abort; with a Wayland compositor there
# they run on it instead. A stale DISPLAY ends the runner the same way.
set -euo pipefail
program=$1 out=$2
runner=$(dirname "$program")/../runner/setupctrls-run
board=$(dirname "$0")/../../examples/velta4/velta4.ui
rm -rf "$out" && mkdir -p "$out"
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
cookie() { head -c 16 /dev/urandom | od -An -tx1 | tr -d " \n"; }

# The server accepts one cookie; the clients are given another.
xauth -q -f "$scratch/server" add :0 MIT-MAGIC-COOKIE-1 "$(cookie)" 2>/dev/null
exec {numbers}<> <(:)
Xvfb -displayfd "$numbers" -auth "$scratch/server" -screen 0 800x600x24 >"$out/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 number <&"$numbers" || fail "Xvfb did not start"
xauth -q -f "$scratch/wrong" add ":$number" MIT-MAGIC-COOKIE-1 "$(cookie)" 2>/dev/null
export DISPLAY=:$number XAUTHORITY=$scratch/wrong

# Runs a program that must be refused; checks its exit code and its one line.
expect_refused() {
  local what=$1 message=$2 status=0
  shift 2
  timeout 60 "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit code $status instead of 1: $(cat "$out/stderr")"
  grep -qF -- "$message" "$out/stderr" || fail "$what: standard error lacks \"$message\": $(cat "$out/stderr")"
  echo "ok: $what"
}
expect_refused "the program, X refusing" \
  "korva9-setup: cannot open the X display :$number: the X server refused the connection" "$program"
expect_refused "the runner, X refusing" \
  "setupctrls-run: cannot open the X display :$number: the X server refused the connection" "$runner" "$board"
expect_refused "the runner, a stale display" \
  "setupctrls-run: cannot open the X display :$((number + 4000)): no X server answers there" \
  env DISPLAY=:$((number + 4000)) "$runner" "$board"

# With a compositor there, the program runs on it and says so.
runtime=$(mktemp -d -p "$scratch")
chmod 0700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=refused-$$ --use-pixman \
  >"$out/weston.log" 2>&1 &
pids+=($!)
until [ -S "$runtime/refused-$$" ]; do
  kill -0 "${pids[-1]}" 2>/dev/null || fail "weston did not start: $(cat "$out/weston.log")"
  sleep 0.1
done
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=refused-$$ "$runner" "$board" >"$out/stdout" 2>"$out/stderr" &
pids+=($!)
until grep -qF "Running natively on Wayland" "$out/stderr"; do
  kill -0 "${pids[-1]}" 2>/dev/null || fail "the runner ended instead of running on Wayland: $(cat "$out/stderr")"
  sleep 0.1
done
echo "ok: the runner, X refusing, runs on the compositor"
echo "PASS refused display"
