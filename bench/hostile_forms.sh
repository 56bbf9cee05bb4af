#!/usr/bin/env bash
# What the runner spends refusing hostile board forms: wall time and peak
# resident memory for each form the hostile-forms test makes (10,000 nested
# widgets, 100,000 siblings, XML 100,000 deep, a 5 MB form, a photograph
# declaring 30000 × 30000 pixels, a forbidden connection), offscreen.
# Usage: bench/hostile_forms.sh <build dir> [runs]
set -euo pipefail
build=$(realpath "${1:?build directory}")
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
command -v /usr/bin/time >/dev/null || { echo "GNU time is missing (package time)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
runner=$build/runner/setupctrls-run

# The test leaves its forms behind in its scratch folder.
bash "$here/../tests/runner/check_hostile_forms.sh" "$runner" "$here/../examples/velta4" "$scratch/forms" >/dev/null
printf '<?xml version="1.0"?>\n<ui version="4.0">\n<widget class="QMainWindow" name="W">\n<widget class="TBoardImage" name="I">\n<property name="Picture"><string>huge.jpg</string></property>\n</widget>\n</widget>\n</ui>\n' \
  >"$scratch/forms/hugephoto.ui"

printf '%-22s %10s %12s\n' form "median s" "peak KiB"
for form in nested siblings deep large hugephoto delete-highlight; do
  times=() peaks=()
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M' -o "$scratch/stats" "$runner" "$scratch/forms/$form.ui" >/dev/null 2>&1 || true
    read -r seconds kib < <(tail -n 1 "$scratch/stats")
    times+=("$seconds") peaks+=("$kib")
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
  printf '%-22s %10s %12s\n' "$form" "$(median "${times[@]}")" "$(median "${peaks[@]}")"
done
