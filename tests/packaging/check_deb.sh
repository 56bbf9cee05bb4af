#!/usr/bin/env bash
# Checks the Debian packages that cpack made from a built tree: lintian
# reports no error and no warning on any of them; each holds its own files
# (the program's; the shared library alone, with shlibs and an ldconfig
# trigger instead of maintainer scripts; the development files and the Qt
# Designer plugin; the runner of boards made of a form) with its copyright
# and changelog, and asks for what it needs; the desktop entry and the
# AppStream metadata pass their validators. Then checks that a plain `cmake --install` puts the files of
# all of them in place.
# Usage: check_deb.sh <build dir> <source dir> <version> <packages dir>
#                     <scratch dir> <library dir> <build type, lower case>
set -euo pipefail
build=$1 source=$2 version=$3 packages=$4 out=$5 libdir=$6 config=${7:-noconfig}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
arch=$(dpkg --print-architecture)
metainfo=share/metainfo/invalid.bravik.korva9setup.metainfo.xml

docs_of() {
  echo "share/doc/$1/copyright" "share/doc/$1/changelog.gz"
}

program_files=(
  bin/korva9-setup
  share/applications/korva9-setup.desktop
  share/man/man1/korva9-setup.1.gz
  "$metainfo"
)
for size in 16 22 24 32 48 64 128 256; do
  program_files+=("share/icons/hicolor/${size}x${size}/apps/korva9-setup.png")
done
library_files=(
  "$libdir/libSetupCtrls.so.2"
  "$libdir/libSetupCtrls.so.$version"
)
development_files=(
  "$libdir/libSetupCtrls.so"
  "$libdir/cmake/SetupCtrls/SetupCtrlsConfig.cmake"
  "$libdir/cmake/SetupCtrls/SetupCtrlsConfigVersion.cmake"
  "$libdir/cmake/SetupCtrls/SetupCtrlsTargets.cmake"
  "$libdir/cmake/SetupCtrls/SetupCtrlsTargets-${config:-noconfig}.cmake"
  "lib/$multiarch/qt6/plugins/designer/libsetupctrlsplugin.so"
)
runner_files=(
  bin/setupctrls-run
  share/man/man1/setupctrls-run.1.gz
)
# Each package's translations, one .qm for each .ts in the sources.
translations_of() {
  local ts
  for ts in "$source/$1"/translations/*.ts; do
    echo "share/$2/translations/$(basename "${ts%.ts}").qm"
  done
}
read -r -a qm <<<"$(translations_of app korva9-setup | tr '\n' ' ')"
program_files+=("${qm[@]}")
read -r -a qm <<<"$(translations_of setupctrls setupctrls | tr '\n' ' ')"
library_files+=("${qm[@]}")
read -r -a qm <<<"$(translations_of runner setupctrls-run | tr '\n' ' ')"
runner_files+=("${qm[@]}")
while IFS= read -r header; do
  development_files+=("include/SetupCtrls/$(basename "$header")")
done < <(find "$source/setupctrls" -name '*.h' ! -name '*_p.h')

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

# The program's files are what the sources hold, and valid.
expect_program_files_valid() {
  local root=$1 what=$2
  [ -x "$root/bin/korva9-setup" ] || fail "$what: the program is not executable"
  cmp -s "$root/share/applications/korva9-setup.desktop" "$source/app/korva9-setup.desktop" ||
    fail "$what: the desktop entry differs from app/korva9-setup.desktop"
  desktop-file-validate "$root/share/applications/korva9-setup.desktop" ||
    fail "$what: the desktop entry is not valid"
  cmp -s "$root/share/icons/hicolor/32x32/apps/korva9-setup.png" "$source/app/assets/icon.png" ||
    fail "$what: the 32-pixel icon differs from app/assets/icon.png"
  local size found
  for size in 16 22 24 48 64 128 256; do
    found=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/korva9-setup.png")
    [ "$found" = "${size}x${size}" ] || fail "$what: the ${size}x${size} icon is $found"
  done
  # It fails on a warning or an error. Its remaining note, that the id's
  # domain ends in no known top-level domain, is true of the maker's domain.
  appstreamcli validate --no-net "$root/$metainfo" ||
    fail "$what: appstreamcli does not accept the AppStream metadata"
}

field() {
  dpkg-deb --field "$deb" "$1"
}

# The package's files must all lie under /usr. The name is the sixth
# field; a link's target follows it.
expect_only_usr() {
  local contents outside
  contents=$(dpkg-deb --contents "$deb")
  outside=$(awk '$6 != "./" && $6 !~ /^\.\/usr\// {print $6}' <<<"$contents")
  [ -z "$outside" ] || fail "$(basename "$deb") installs outside /usr: $outside"
}

expect_field() {
  local name=$1 want=$2 got
  got=$(field "$name")
  [ "$got" = "$want" ] || fail "$(basename "$deb"): $name is \"$got\", expected \"$want\""
}

# Fields are read into variables before they are searched: a search that
# stops at the first match would end the pipe under dpkg-deb early.
expect_dependency() {
  # Depends is a comma-separated list of "name (version)" or alternatives.
  local depends names
  depends=$(field Depends)
  names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
  grep -qx "$1" <<<"$names" || fail "$(basename "$deb"): Depends lacks $1: $depends"
}

# Opens one package: checks the fields all share, extracts it into
# $out/<name> and sets deb to its file.
open_package() {
  local name=$1
  deb=$packages/${name}_${version}_${arch}.deb
  [ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$packages")"
  echo "== $name"
  dpkg-deb --info "$deb"
  expect_field Package "$name"
  expect_field Version "$version"
  expect_field Architecture "$arch"
  field Maintainer | grep -Eq '^[^<>]+ <[^@<>]+@[^@<>]+>$' ||
    fail "$name: Maintainer \"$(field Maintainer)\" is not \"Name <address>\""
  [ -n "$(field Section)" ] || fail "$name: no Section"
  local description
  description=$(field Description)
  [ "$(wc -l <<<"$description")" -gt 1 ] || fail "$name: the Description has no extended text"
  expect_only_usr
  rm -rf "${out:?}/$name"
  dpkg-deb --extract "$deb" "$out/$name"
  cmp -s "$out/$name/usr/share/doc/$name/copyright" "$source/packaging/copyright" ||
    fail "$name: no copyright file of its own"
}

rm -rf "$out"
mkdir -p "$out"

echo "== the packages cpack made"
made=$(cd "$packages" && ls -- *.deb)
expected=$(printf '%s\n' korva9-setup libsetupctrls-dev libsetupctrls2 setupctrls-run | sed "s/\$/_${version}_${arch}.deb/")
[ "$made" = "$expected" ] || fail "cpack made
$made
instead of
$expected"

echo "== lintian"
# Every tag from "warning" up fails; the informational ones are shown.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$packages"/*.deb ||
  fail "lintian finds errors or warnings in the packages"

open_package korva9-setup
# The program carries the components it uses, private classes included,
# and takes their translations from the library's package.
for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libjpeg62-turbo libc6 libsetupctrls2; do
  expect_dependency "$library"
done
field Depends | grep -q "libsetupctrls2 (= $version)" || fail "the program does not ask for its own version of libsetupctrls2"
contents=$(dpkg-deb --contents "$deb")
mode=$(awk '$NF == "./usr/bin/korva9-setup" {print $1}' <<<"$contents")
[ "$mode" = "-rwxr-xr-x" ] || fail "usr/bin/korva9-setup has mode \"$mode\""
expect_exactly "$out/korva9-setup/usr" "the program's package" "${program_files[@]}" $(docs_of korva9-setup)
expect_program_files_valid "$out/korva9-setup/usr" "the program's package"

open_package libsetupctrls2
for library in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libc6; do
  expect_dependency "$library"
done
expect_exactly "$out/libsetupctrls2/usr" "the library's package" "${library_files[@]}" $(docs_of libsetupctrls2)
readelf -d "$out/libsetupctrls2/usr/$libdir/libSetupCtrls.so.$version" | grep -q "SONAME.*libSetupCtrls.so.2" ||
  fail "the library's soname is not libSetupCtrls.so.2"
dpkg-deb --control "$deb" "$out/libsetupctrls2-control"
[ "$(cat "$out/libsetupctrls2-control/shlibs")" = "libSetupCtrls 2 libsetupctrls2 (>= $version)" ] ||
  fail "the library's shlibs file is \"$(cat "$out/libsetupctrls2-control/shlibs")\""
grep -qx 'activate-noawait ldconfig' "$out/libsetupctrls2-control/triggers" ||
  fail "the library's package has no ldconfig trigger"
for script in preinst postinst prerm postrm; do
  [ ! -e "$out/libsetupctrls2-control/$script" ] || fail "the library's package has a $script script"
done

open_package libsetupctrls-dev
expect_dependency libsetupctrls2
expect_dependency qt6-base-dev
field Depends | grep -q "libsetupctrls2 (= $version)" || fail "the development package does not ask for its own version of the library"
expect_exactly "$out/libsetupctrls-dev/usr" "the development package" "${development_files[@]}" $(docs_of libsetupctrls-dev)
[ "$(readlink "$out/libsetupctrls-dev/usr/$libdir/libSetupCtrls.so")" = libSetupCtrls.so.2 ] ||
  fail "libSetupCtrls.so does not link to libSetupCtrls.so.2"

open_package setupctrls-run
# Like the program, the runner carries the components and takes their
# translations from the library's package.
for library in libqt6core6 libqt6widgets6 libqt6uitools6 qt6-qpa-plugins libjpeg62-turbo libc6 libsetupctrls2; do
  expect_dependency "$library"
done
field Depends | grep -q "libsetupctrls2 (= $version)" || fail "the runner does not ask for its own version of libsetupctrls2"
expect_exactly "$out/setupctrls-run/usr" "the runner's package" "${runner_files[@]}" $(docs_of setupctrls-run)

echo "== cmake --install"
cmake --install "$build" --prefix "$out/installed" >"$out/install.log" 2>&1 ||
  { cat "$out/install.log" >&2; fail "cmake --install failed"; }
all_docs=$(for name in korva9-setup libsetupctrls2 libsetupctrls-dev setupctrls-run; do docs_of "$name"; done)
expect_exactly "$out/installed" "the installation" \
  "${program_files[@]}" "${library_files[@]}" "${development_files[@]}" "${runner_files[@]}" $all_docs
expect_program_files_valid "$out/installed" "the installation"

echo "== the build tree's RUNPATH"
# An empty entry (a leading or trailing colon, or two together) makes the
# loader look in the current folder.
while IFS= read -r -d '' binary; do
  runpath=$(readelf -d "$binary" 2>/dev/null | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  case ":$runpath:" in
    ::) ;;
    *::*) fail "$binary has an empty RUNPATH entry: '$runpath'" ;;
  esac
done < <(find "$build/app" "$build/runner" "$build/plugins" "$build/setupctrls" -maxdepth 2 -type f \( -perm -u+x -o -name '*.so*' \) -not -path '*/CMakeFiles/*' -print0)

echo "PASS packaging"
