#!/usr/bin/env bash
# Compares the ABI of the built component library with the baseline kept in
# tests/packaging/abi/, as abidiff sees it through the installed headers:
# a type that no installed header defines is the library's own business.
# Any change to what the baseline has (a type's size or layout, a function
# gone or changed) fails, and so does a new SONAME without a renewed
# baseline; both say how to renew it. Added functions pass.
# Usage: check_abi.sh <build dir> <source dir> <scratch dir>
set -euo pipefail
build=$1 source=$2 out=$3
# Kept compressed: the corpus is megabytes of generated XML.
stored=$source/tests/packaging/abi/libSetupCtrls.abi.gz

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

renewal="If the change is meant, give the library a new SONAME and renew the baseline
together with it, in one commit:
    bash scripts/renew-abi-baseline <build dir> <new SONAME version>
(it sets setupctrls_soversion in setupctrls/CMakeLists.txt and rewrites
$stored; rebuild before committing). The library's package takes the new
number in its name, libsetupctrls<N>: carry it into the README and the
packaging tests (check_deb.sh, check_consumer.sh)."

command -v abidiff >/dev/null || fail "abidiff is missing: run scripts/setup (abigail-tools)"
[ -f "$stored" ] || fail "no ABI baseline at $stored. $renewal"

rm -rf "$out"
mkdir -p "$out"
baseline=$out/baseline.abi
gzip -dc "$stored" >"$baseline"
cmake --install "$build" --component setupctrls --prefix "$out/dev" >"$out/install.log" 2>&1 ||
  { cat "$out/install.log" >&2; fail "the development files do not install"; }
library=$(find "$build/setupctrls" -maxdepth 1 -name 'libSetupCtrls.so.*.*' -type f | head -n 1)
[ -n "$library" ] || fail "no built library in $build/setupctrls"

soname_of_baseline=$(sed -n "s/.*<abi-corpus[^>]* soname='\([^']*\)'.*/\1/p" "$baseline" | head -n 1)
soname=$(objdump -p "$library" | awk '$1 == "SONAME" {print $2}')

status=0
abidiff --headers-dir2 "$out/dev/include/SetupCtrls" --drop-private-types --no-added-syms \
  "$baseline" "$library" >"$out/abidiff.txt" 2>&1 || status=$?
cat "$out/abidiff.txt"
(( status & 3 )) && fail "abidiff could not compare (status $status)"
if [ "$soname" != "$soname_of_baseline" ]; then
  fail "the library's SONAME is $soname, the baseline's $soname_of_baseline. $renewal"
fi
(( status & 12 )) && fail "the ABI of $soname changed (above). $renewal"
echo "PASS abi ($soname)"
