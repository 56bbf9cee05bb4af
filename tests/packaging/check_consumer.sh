#!/usr/bin/env bash
# Installs the built tree into a scratch prefix, then configures, builds and
# runs a consumer project that finds the component set there by
# find_package(SetupCtrls) and draws a picture panel with one highlight.
# Usage: check_consumer.sh <build dir> <source dir> <scratch dir>
set -euo pipefail
build=$1 source=$2 out=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out"
prefix=$out/prefix

echo "== cmake --install --component setupctrls"
cmake --install "$build" --prefix "$prefix" --component setupctrls >"$out/install.log" 2>&1 ||
  { cat "$out/install.log" >&2; fail "cmake --install failed"; }
[ ! -e "$prefix/bin/korva9-setup" ] || fail "the component set brought the program along"

echo "== configure and build the consumer"
cmake -S "$source/tests/packaging/consumer" -B "$out/consumer" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; fail "the consumer does not configure"; }
grep -q "$prefix" "$out/consumer/CMakeCache.txt" || fail "SetupCtrls was not found in $prefix"
cmake --build "$out/consumer" >"$out/build.log" 2>&1 ||
  { cat "$out/build.log" >&2; fail "the consumer does not build"; }

echo "== run the consumer"
QT_QPA_PLATFORM=offscreen "$out/consumer/consumer" || fail "the consumer did not draw its highlight"
# Read whole before searching: a search that stops early would end ldd's
# pipe under it.
libraries=$(ldd "$out/consumer/consumer")
grep -q "$prefix/.*libSetupCtrls.so" <<<"$libraries" ||
  fail "the consumer did not use the installed library: $libraries"

echo "PASS consumer"
