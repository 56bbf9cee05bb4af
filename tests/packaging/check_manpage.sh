#!/usr/bin/env bash
# Checks that the manual page has an entry for every option the program's
# --help lists, and that man formats it without a warning.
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
# The entries' tags: the line after each .TP, without its font requests
# and escapes. An option named only in some text does not count.
tags=$(zcat -f "$page" | awk 'previous == ".TP" {print} {previous = $0}' |
  sed 's/^\.B[IR]* //; s/\\f[BIRP]//g; s/\\-/-/g')
missing=()
while read -r option; do
  grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$tags" || missing+=("$option")
done <<<"$options"
[ ${#missing[@]} -eq 0 ] || fail "the manual page has no entry for ${missing[*]}; its entries:
$tags"
echo "PASS manpage: $(paste -sd' ' <<<"$options")"
