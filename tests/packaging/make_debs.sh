#!/usr/bin/env bash
# Makes the Debian packages of a configured and built tree with cpack into
# <scratch dir>, emptied first so that no package of an earlier run is
# checked, and fails on any warning of cpack's. The package tests that
# follow read them there.
# Usage: make_debs.sh <build dir> <scratch dir>
set -euo pipefail
build=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  echo "FAIL: cpack failed" >&2
  exit 1
}
# A warning of cpack's is a fault of the packaging, as a compiler's is of
# the code: a missing file, a library it cannot read.
if grep -Ei 'warning|missing file' "$out/cpack.log" >&2; then
  echo "FAIL: cpack warned (log: $out/cpack.log)" >&2
  exit 1
fi
ls "$out"/*.deb
