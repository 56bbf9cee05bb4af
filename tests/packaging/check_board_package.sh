#!/usr/bin/env bash
# A board's own Debian package, made as a maker makes it from the example
# board's folder: configured on its own, built and packed by cpack without
# a warning, clean under lintian, holding the form with every file it names
# and a .qm for every translation, a command that runs the installed form,
# and a desktop entry and AppStream metadata that their validators accept.
# The unpacked form passes the runner's check, so nothing it names is
# missing from the package.
# Usage: check_board_package.sh <board folder> <setupctrls-run> <scratch dir>
set -euo pipefail
board=$1 runner=$2 out=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cmake -S "$board" -B "$out/build" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; fail "the board's package does not configure"; }
cmake --build "$out/build" >"$out/build.log" 2>&1 ||
  { cat "$out/build.log" >&2; fail "the board's package does not build"; }
(cd "$out/build" && cpack >"$out/cpack.log" 2>&1) ||
  { cat "$out/cpack.log" >&2; fail "cpack failed"; }
if grep -Ei 'warning|missing file' "$out/configure.log" "$out/cpack.log" >&2; then
  fail "configuring or packing the board warned"
fi
deb=$(ls "$out"/build/*.deb)
echo "== $deb"

lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" ||
  fail "lintian finds errors or warnings in the board's package"

root=$out/root
dpkg-deb -x "$deb" "$root"
name=$(dpkg-deb -f "$deb" Package)
dpkg-deb -f "$deb" Depends | grep -q 'setupctrls-run' || fail "the package does not ask for setupctrls-run"
[ "$(dpkg-deb -f "$deb" Architecture)" = all ] || fail "a board's package holds no machine code and is for all architectures"

form=$(ls "$root/usr/share/$name"/*.ui)
for ts in "$board"/*_*.ts; do
  [ -e "$ts" ] || continue
  qm=$root/usr/share/$name/$(basename "${ts%.ts}").qm
  [ -s "$qm" ] || fail "no $(basename "$qm") for $(basename "$ts")"
done
grep -q "setupctrls-run \"/usr/share/$name/$(basename "$form")\"" "$root/usr/bin/$name" ||
  fail "the command does not run the installed form"
desktop-file-validate "$root/usr/share/applications/$name.desktop" ||
  fail "desktop-file-validate does not accept the desktop entry"
grep -qx "Exec=$name" "$root/usr/share/applications/$name.desktop" || fail "the desktop entry does not run the command"
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli does not accept the AppStream metadata"
done

QT_QPA_PLATFORM=offscreen "$runner" --check "$form" ||
  fail "the packaged form does not pass the runner's check"
echo "PASS: $name"
