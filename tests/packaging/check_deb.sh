#!/usr/bin/env bash
# Builds the two Debian packages from a configured and built tree, the
# program's and the component set's, checks their control fields and
# contents, then checks that a plain `cmake --install` puts the files of
# both in place.
# Usage: check_deb.sh <build dir> <source dir> <version> <scratch dir> <library dir>
set -euo pipefail
build=$1 source=$2 version=$3 out=$4 libdir=$5

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected_files=(
  bin/korva9-setup
  share/applications/korva9-setup.desktop
  share/icons/hicolor/32x32/apps/korva9-setup.png
)

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
library_files=(
  "$libdir/libSetupCtrls.so"
  "$libdir/libSetupCtrls.so.1"
  "$libdir/libSetupCtrls.so.$version"
  "$libdir/cmake/SetupCtrls/SetupCtrlsConfig.cmake"
  "$libdir/cmake/SetupCtrls/SetupCtrlsConfigVersion.cmake"
  "$libdir/cmake/SetupCtrls/SetupCtrlsTargets.cmake"
  "$libdir/cmake/SetupCtrls/SetupCtrlsTargets-relwithdebinfo.cmake"
  "lib/$multiarch/qt6/plugins/designer/libsetupctrlsplugin.so"
  bin/setupctrls-run
  share/man/man1/setupctrls-run.1.gz
)
for header in "$source"/setupctrls/*/*.h; do
  library_files+=("include/SetupCtrls/$(basename "$header")")
done

# The files and links under a directory, relative to it, one per line, sorted.
files_under() {
  (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

expect_exactly() {
  local root=$1 what=$2
  shift 2
  local expected actual
  expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
  actual=$(files_under "$root")
  [ "$actual" = "$expected" ] || fail "$what holds
$actual
instead of
$expected"
}

# The program's files and the further ones given, and nothing else.
expect_exactly_the_program_files() {
  local root=$1 what=$2
  shift 2
  expect_exactly "$root" "$what" "${expected_files[@]}" "$@"
  [ -x "$root/bin/korva9-setup" ] || fail "$what: the program is not executable"
  cmp -s "$root/share/applications/korva9-setup.desktop" "$source/app/korva9-setup.desktop" ||
    fail "$what: the desktop entry differs from app/korva9-setup.desktop"
  desktop-file-validate "$root/share/applications/korva9-setup.desktop" ||
    fail "$what: the desktop entry is not valid"
  cmp -s "$root/share/icons/hicolor/32x32/apps/korva9-setup.png" "$source/app/assets/icon.png" ||
    fail "$what: the icon differs from app/assets/icon.png"
}

field() {
  dpkg-deb --field "$deb" "$1"
}

# The package's files must all lie under /usr. The name is the sixth
# field; a link's target follows it.
expect_only_usr() {
  local contents outside
  contents=$(dpkg-deb --contents "$deb")
  echo "$contents"
  outside=$(awk '$6 != "./" && $6 !~ /^\.\/usr\// {print $6}' <<<"$contents")
  [ -z "$outside" ] || fail "$(basename "$deb") installs outside /usr: $outside"
}

expect_field() {
  local name=$1 want=$2 got
  got=$(field "$name")
  [ "$got" = "$want" ] || fail "$name is \"$got\", expected \"$want\""
}

# Fields are read into variables before they are searched: a search that
# stops at the first match would end the pipe under dpkg-deb early.
expect_dependency() {
  # Depends is a comma-separated list of "name (version)" or alternatives.
  local depends names
  depends=$(field Depends)
  names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
  grep -qx "$1" <<<"$names" || fail "Depends lacks $1: $depends"
}

rm -rf "$out"
mkdir -p "$out"

echo "== cpack -G DEB"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/package" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$out/package/korva9-setup_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out/package")"
dpkg-deb --info "$deb"

echo "== control fields"
expect_field Package korva9-setup
expect_field Version "$version"
expect_field Architecture "$arch"
field Maintainer | grep -Eq '^[^<>]+ <[^@<>]+@[^@<>]+>$' ||
  fail "Maintainer \"$(field Maintainer)\" is not \"Name <address>\""
[ -n "$(field Section)" ] || fail "no Section"
description=$(field Description)
[ -n "$(head -n1 <<<"$description")" ] || fail "no Description summary"
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "Description has no long text"
for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libsetupctrls1 libc6; do
  expect_dependency "$library"
done
field Depends | grep -q "libsetupctrls1 (= $version)" || fail "the program does not ask for its own version of libsetupctrls1"

echo "== package contents"
expect_only_usr
contents=$(dpkg-deb --contents "$deb")
mode=$(awk '$NF == "./usr/bin/korva9-setup" {print $1}' <<<"$contents")
[ "$mode" = "-rwxr-xr-x" ] || fail "usr/bin/korva9-setup has mode \"$mode\""
dpkg-deb --extract "$deb" "$out/extracted"
expect_exactly_the_program_files "$out/extracted/usr" "the package"

echo "== the component set's package"
deb=$out/package/libsetupctrls1_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out/package")"
dpkg-deb --info "$deb"
expect_field Package libsetupctrls1
expect_field Version "$version"
[ "$(wc -l <<<"$(field Description)")" -gt 1 ] || fail "the library's Description has no long text"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libc6; do
  expect_dependency "$library"
done
expect_only_usr
dpkg-deb --extract "$deb" "$out/library"
expect_exactly "$out/library/usr" "the library's package" "${library_files[@]}"
readelf -d "$out/library/usr/$libdir/libSetupCtrls.so.$version" | grep -q "SONAME.*libSetupCtrls.so.1" ||
  fail "the library's soname is not libSetupCtrls.so.1"

echo "== cmake --install"
cmake --install "$build" --prefix "$out/installed" >"$out/install.log" 2>&1 ||
  { cat "$out/install.log" >&2; fail "cmake --install failed"; }
expect_exactly_the_program_files "$out/installed" "the installation" "${library_files[@]}"

echo "PASS packaging"
