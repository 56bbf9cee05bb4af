#!/usr/bin/env bash
# Whole-process startup and peak memory of the program beside the floor, a
# plain Qt window showing the same photograph, on a virtual display with a
# window manager, alternating runs so that both see the same machine state.
# Usage: bench/process_startup.sh <build dir> [runs]
set -euo pipefail
build=${1:?build directory}
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
photo="$here/../app/assets/board.jpg"
source "$here/../e2e/lib.sh"
command -v /usr/bin/time >/dev/null || e2e_fail "GNU time is missing (package time)"

# Starts a command, waits until the window titled `title` is on screen and
# prints the milliseconds that took and the command's peak resident memory
# in KiB once it has been stopped.
measure() {
  local title=$1; shift
  local stats
  stats=$(mktemp)
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>&1 &
  local pid=$!
  e2e_poll 30 e2e_find_window "$title" >/dev/null || e2e_fail "no window \"$title\""
  end=$(date +%s%N)
  sleep 1 # let it settle to its running size before stopping it
  pkill -TERM -P "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000)) "$(tail -n1 "$stats")"
  rm -f "$stats"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

e2e_start_display
declare -a floor_ms floor_kib program_ms program_kib
for ((i = 0; i < runs; i++)); do
  read -r ms kib < <(measure Floor "$build/bench/floorwindow" "$photo")
  floor_ms+=("$ms") floor_kib+=("$kib")
  read -r ms kib < <(measure "Instructions for Settings utility" "$build/app/korva9-setup")
  program_ms+=("$ms") program_kib+=("$kib")
done

fm=$(printf '%s\n' "${floor_ms[@]}" | median)
pm=$(printf '%s\n' "${program_ms[@]}" | median)
fk=$(printf '%s\n' "${floor_kib[@]}" | median)
pk=$(printf '%s\n' "${program_kib[@]}" | median)
echo "runs: $runs (medians)"
echo "startup to window on screen: floor $fm ms, program (help window up) $pm ms, ratio $(awk "BEGIN { printf \"%.2f\", $pm / $fm }")"
echo "peak resident memory: floor $fk KiB, program $pk KiB, ratio $(awk "BEGIN { printf \"%.2f\", $pk / $fk }")"
