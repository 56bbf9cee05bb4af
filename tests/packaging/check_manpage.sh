#!/usr/bin/env bash
# Checks that the manual page names every option the program's --help
# lists, each as a whole word, and that man formats it without a warning.
# Usage: check_manpage.sh <program> <manual page>
set -euo pipefail
program=$1 page=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

help=$(QT_QPA_PLATFORM=offscreen "$program" --help)
# The option column: the entries two columns in, up to the gap before
# their text; each name there starts with one or two dashes.
options=$(sed -n 's/^  \(-[^ ].*\)/\1/p' <<<"$help" | sed 's/   *.*//' |
  grep -oE '(^|[ ,])--?[[:alnum:]][[:alnum:]-]*' | sed 's/^[ ,]*//' | LC_ALL=C sort -u)
[ "$(wc -l <<<"$options")" -ge 3 ] || fail "--help lists too few options to check: $options"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
  fail "man cannot format $page"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" | col -b)
missing=()
while read -r option; do
  grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$text" || missing+=("$option")
done <<<"$options"
[ ${#missing[@]} -eq 0 ] || fail "the manual page lacks ${missing[*]}:
$text"
echo "PASS manpage: $(paste -sd' ' <<<"$options")"
