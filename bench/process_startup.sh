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

# Starts a command and waits until each window titled in `titles` (a list
# separated by "|") is on screen, in that order. Prints the milliseconds
# to each, then the command's peak resident memory in KiB once stopped.
measure() {
  local titles=$1; shift
  local stats
  stats=$(mktemp)
  local start now title times=()
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>&1 &
  local pid=$!
  IFS='|' read -ra wanted <<<"$titles"
  for title in "${wanted[@]}"; do
    # A fine poll: the harness's tenth of a second would round every start
    # to the same figure.
    local deadline=$(($(e2e_now_ms) + 30000))
    until e2e_find_window "$title" >/dev/null; do
      (($(e2e_now_ms) < deadline)) || e2e_fail "no window \"$title\""
      sleep 0.005
    done
    now=$(date +%s%N)
    times+=($(((now - start) / 1000000)))
  done
  sleep 1 # let it settle to its running size before stopping it
  pkill -TERM -P "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "${times[@]}" "$(tail -n1 "$stats")"
  rm -f "$stats"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

e2e_start_display
declare -a floor_ms floor_kib main_ms program_ms program_kib
for ((i = 0; i < runs; i++)); do
  read -r ms kib < <(measure Floor "$build/bench/floorwindow" "$photo")
  floor_ms+=("$ms") floor_kib+=("$kib")
  read -r main ms kib < <(measure "Setup|Instructions for Settings utility" "$build/app/korva9-setup")
  main_ms+=("$main") program_ms+=("$ms") program_kib+=("$kib")
done

fm=$(printf '%s\n' "${floor_ms[@]}" | median)
mm=$(printf '%s\n' "${main_ms[@]}" | median)
pm=$(printf '%s\n' "${program_ms[@]}" | median)
fk=$(printf '%s\n' "${floor_kib[@]}" | median)
pk=$(printf '%s\n' "${program_kib[@]}" | median)
echo "runs: $runs (medians)"
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
echo "startup to window on screen: floor $fm ms"
echo "  program main window $mm ms, ratio $(ratio "$mm" "$fm")"
echo "  program help window $pm ms, ratio $(ratio "$pm" "$fm") (the help window waits for the first idle moment and a 100 ms timer)"
echo "peak resident memory: floor $fk KiB, program $pk KiB, ratio $(ratio "$pk" "$fk")"
