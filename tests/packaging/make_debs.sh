#!/usr/bin/env bash
# Makes the Debian packages of a configured and built tree with cpack into
# <scratch dir>, emptied first so that no package of an earlier run is
# checked. The package tests that follow read them there.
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
ls "$out"/*.deb
