#!/usr/bin/env bash
# One fitting sheet written from the command line beside the same windowless
# start without the sheet (--list-settings): wall time with hyperfine, peak
# resident memory and processor time (user and system) with GNU time,
# medians of alternating runs. Processor time varies less than wall time on
# a machine that others share. No display is
# needed; the sheet goes to a scratch folder. The board is the KORVA-9
# program or the example board run by setupctrls-run.
# Usage: bench/sheet_process.sh <build dir> [runs] [korva9|velta4]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
board=${3:-korva9}
case $board in
  korva9) program=$(realpath "$build/app/korva9-setup") ;;
  velta4)
    program="$(realpath "$build/runner/setupctrls-run") $(realpath "$(dirname "$0")/../examples/velta4/velta4.ui")" ;;
  *) echo "unknown board $board" >&2; exit 2 ;;
esac
command -v hyperfine >/dev/null || { echo "hyperfine is missing" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "GNU time is missing (package time)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C XDG_RUNTIME_DIR="$scratch"
unset DISPLAY WAYLAND_DISPLAY

list="$program --list-settings"
sheet="$program --sheet $scratch/sheet.pdf"

hyperfine --warmup 3 --runs "$runs" --export-json "$scratch/times.json" --output=null \
  --command-name list-settings "$list" --command-name sheet "$sheet" >/dev/null
median_ms() {
  python3 -c 'import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    if result["command"] == sys.argv[2]:
        print("%.1f" % (result["median"] * 1000))' "$scratch/times.json" "$1"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# Prints the peak resident KiB and the processor milliseconds of one run.
peak_and_cpu() {
  # shellcheck disable=SC2086 # the command is split on purpose
  /usr/bin/time -f '%M %U %S' -o "$scratch/usage" $1 >/dev/null 2>&1
  tail -n1 "$scratch/usage" | awk '{ printf "%d %d\n", $1, ($2 + $3) * 1000 }'
}
declare -a list_kib sheet_kib list_cpu sheet_cpu
for ((i = 0; i < runs; i++)); do
  read -r kib cpu < <(peak_and_cpu "$list")
  list_kib+=("$kib") list_cpu+=("$cpu")
  read -r kib cpu < <(peak_and_cpu "$sheet")
  sheet_kib+=("$kib") sheet_cpu+=("$cpu")
done

ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
lm=$(median_ms list-settings) sm=$(median_ms sheet)
lk=$(printf '%s\n' "${list_kib[@]}" | median) sk=$(printf '%s\n' "${sheet_kib[@]}" | median)
echo "runs: $runs (medians); sheet: $(stat -c %s "$scratch/sheet.pdf") bytes"
echo "wall time: --list-settings $lm ms, --sheet $sm ms, ratio $(ratio "$sm" "$lm")"
lc=$(printf '%s\n' "${list_cpu[@]}" | median) sc=$(printf '%s\n' "${sheet_cpu[@]}" | median)
echo "processor time: --list-settings $lc ms, --sheet $sc ms, ratio $(ratio "$sc" "$lc")"
echo "peak resident memory: --list-settings $lk KiB, --sheet $sk KiB, ratio $(ratio "$sk" "$lk")"
