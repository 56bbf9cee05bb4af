#!/usr/bin/env bash
# The KORVA-9 form loaded at run time by setupctrls-run beside the compiled
# program: time from exec to the main window on screen and peak resident
# memory, on a virtual display with a window manager, alternating runs so
# that both see the same machine state.
# Usage: bench/runner_startup.sh <build dir> [runs]
set -euo pipefail
build=$(realpath "${1:?build directory}")
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
form="$here/../app/mainform.ui"
source "$here/../e2e/lib.sh"
command -v /usr/bin/time >/dev/null || e2e_fail "GNU time is missing (package time)"

# Starts a command, waits until its window titled `title` is on screen and
# prints the milliseconds to it, then the command's peak resident memory in
# KiB once stopped.
measure() {
  local title=$1; shift
  local stats start now ms
  stats=$(mktemp)
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>&1 &
  local pid=$!
  e2e_poll 30 e2e_find_window "$title" >/dev/null || e2e_fail "no window \"$title\" from $*"
  now=$(date +%s%N)
  ms=$(((now - start) / 1000000))
  sleep 1 # let it settle to its running size before stopping it
  pkill -TERM -P "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$ms" "$(tail -n1 "$stats")"
  rm -f "$stats"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

e2e_start_display
declare -a program_ms program_kib runner_ms runner_kib
for ((i = 0; i < runs; i++)); do
  read -r ms kib < <(measure Setup "$build/app/korva9-setup")
  program_ms+=("$ms") program_kib+=("$kib")
  read -r ms kib < <(measure Setup "$build/runner/setupctrls-run" "$form")
  runner_ms+=("$ms") runner_kib+=("$kib")
done

pm=$(printf '%s\n' "${program_ms[@]}" | median)
rm=$(printf '%s\n' "${runner_ms[@]}" | median)
pk=$(printf '%s\n' "${program_kib[@]}" | median)
rk=$(printf '%s\n' "${runner_kib[@]}" | median)
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
echo "runs: $runs (medians)"
echo "main window on screen: program $pm ms, runner $rm ms, ratio $(ratio "$rm" "$pm")"
echo "peak resident memory: program $pk KiB, runner $rk KiB, ratio $(ratio "$rk" "$pk")"
