#!/usr/bin/env bash
# Installs the component set's Debian packages into a scratch root, then
# configures, builds and runs a consumer project that finds the component
# set there by find_package(SetupCtrls) and draws a picture panel with one
# highlight. The consumer asks for an older language level than the
# headers need, which the imported target must raise.
#
# apt is asked whether it would install the packages on this machine, with
# their dependencies, but only simulates it: installing for real would need
# root, change the machine for every later test (Qt Designer would find the
# plugin twice) and race with parallel runs. dpkg then unpacks them into
# the scratch root, which is what an installation puts on disk.
# Usage: check_consumer.sh <packages dir> <source dir> <scratch dir>
set -euo pipefail
packages=$1 source=$2 out=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out"
root=$out/root
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
debs=("$packages"/libsetupctrls2_*.deb "$packages"/libsetupctrls-dev_*.deb)
[ -f "${debs[0]}" ] && [ -f "${debs[1]}" ] || fail "no library packages in $packages"

echo "== apt install --simulate"
LC_ALL=C apt-get install --simulate --no-install-recommends "${debs[@]}" >"$out/apt.log" 2>&1 ||
  { cat "$out/apt.log" >&2; fail "apt would not install the packages"; }
# Where this version is installed already, apt says so instead.
for name in libsetupctrls2 libsetupctrls-dev; do
  grep -Eq "^Inst $name |^$name is already the newest version" "$out/apt.log" ||
    { cat "$out/apt.log" >&2; fail "apt would not install $name"; }
done

echo "== dpkg --extract into $root"
for deb in "${debs[@]}"; do
  dpkg-deb --extract "$deb" "$root"
done

echo "== configure and build the consumer"
cmake -S "$source/tests/packaging/consumer" -B "$out/consumer" \
  -DCMAKE_PREFIX_PATH="$root/usr" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; fail "the consumer does not configure"; }
found=$(sed -n 's/^SetupCtrls_DIR:[A-Z]*=//p' "$out/consumer/CMakeCache.txt")
[ "$found" = "$root/usr/lib/$multiarch/cmake/SetupCtrls" ] ||
  fail "SetupCtrls was found in \"$found\", not in the installed package"
cmake --build "$out/consumer" >"$out/build.log" 2>&1 ||
  { cat "$out/build.log" >&2; fail "the consumer does not build"; }

echo "== run the consumer"
QT_QPA_PLATFORM=offscreen "$out/consumer/consumer" || fail "the consumer did not draw its highlight"
# Read whole before searching: a search that stops early would end ldd's
# pipe under it.
libraries=$(ldd "$out/consumer/consumer")
grep -q "$root/usr/lib/$multiarch/libSetupCtrls.so.2 " <<<"$libraries" ||
  fail "the consumer did not use the installed library: $libraries"

echo "PASS consumer"
