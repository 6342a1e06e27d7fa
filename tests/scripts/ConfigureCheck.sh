#!/usr/bin/env bash
# scripts/configure on the build folders scripts/run and scripts/test meet: a new one gets Ninja, one made with
# Unix Makefiles keeps them (CMake refuses "-G Ninja" there), one copied from another tree is made afresh.
# The folders are configured without the GUI and the tests, which is quick and enough for the generator.
# Usage: ConfigureCheck.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
options=(-DVARMEX_BUILD_GUI=OFF -DVARMEX_BUILD_TESTS=OFF)
generator() { sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$1/CMakeCache.txt"; }

"$source/scripts/configure" "$work/new" "${options[@]}" || fail "a new folder"
[ "$(generator "$work/new")" = Ninja ] || fail "a new folder got $(generator "$work/new"), not Ninja"

cmake -S "$source" -B "$work/makefiles" -G "Unix Makefiles" "${options[@]}" >/dev/null
"$source/scripts/configure" "$work/makefiles" "${options[@]}" || fail "a folder made with Unix Makefiles"
[ "$(generator "$work/makefiles")" = "Unix Makefiles" ] || fail "the Makefiles folder got $(generator "$work/makefiles")"

# A cache that names another source tree, as a copied folder has.
sed -i "s|^CMAKE_HOME_DIRECTORY:INTERNAL=.*|CMAKE_HOME_DIRECTORY:INTERNAL=$work/elsewhere|" "$work/new/CMakeCache.txt"
"$source/scripts/configure" "$work/new" "${options[@]}" 2>"$work/err" || fail "a folder from another tree"
grep -q "configuring it afresh" "$work/err" || fail "no word about the fresh configuration: $(cat "$work/err")"
echo "new: Ninja; Unix Makefiles kept; a copied folder configured afresh"
