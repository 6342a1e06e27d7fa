#!/usr/bin/env bash
# Packs a finished build tree into a .deb with CPack and checks it: name, version, dependencies and
# recommendations; the programs, profiles, desktop entry, icons, metainfo, man pages, copyright and change log;
# valid entries; a clean lintian; every program running --help.
# Usage: CheckPackage.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not make the package"
fi
deb=$(ls "$work"/out/varmextest_*.deb)
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"

# Control entries: the name, the project's version, dependencies found by dpkg-shlibdeps.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb --field "$deb" Package)" = varmextest ] || fail "package name"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libqt6core6 libqt6widgets6 libqt6serialport6 libqcustomplot2.1-qt6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ "$recommends" == *fonts-wine* ]] || fail "Recommends lacks fonts-wine (the report font): $recommends"

# The files, as dpkg would install them.
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
expect=(/usr/bin/varmextest /usr/bin/varmex-tool /usr/bin/varmex-sim
        /usr/share/applications/varmextest.desktop
        /usr/share/metainfo/org.varmextest.VarmexTest.metainfo.xml
        /usr/share/icons/hicolor/scalable/apps/varmextest.svg)
for size in 48 128 256; do expect+=("/usr/share/icons/hicolor/${size}x${size}/apps/varmextest.png"); done
for page in varmextest varmex-tool varmex-sim; do expect+=("/usr/share/man/man1/$page.1.gz"); done
expect+=(/usr/share/doc/varmextest/copyright /usr/share/doc/varmextest/changelog.gz)
for profile in "$source"/Profiles/*; do expect+=("/usr/share/varmextest/Profiles/$(basename "$profile")"); done
for file in "${expect[@]}"; do grep -qx -- "$file" "$work/files" || fail "missing $file"; done
echo "files: ${#expect[@]} expected entries present, $(grep -vc '/$' "$work/files") files in all"

dpkg-deb --extract "$deb" "$work/root"
root="$work/root"
desktop-file-validate "$root/usr/share/applications/varmextest.desktop" || fail "desktop entry"
grep -qx 'Exec=varmextest' "$root/usr/share/applications/varmextest.desktop" || fail "desktop entry's Exec"
grep -qx 'Icon=varmextest' "$root/usr/share/applications/varmextest.desktop" || fail "desktop entry's Icon"
# The menu entry's Demo action starts the program with its simulated heater.
sed -n '/^\[Desktop Action Demo\]/,/^\[/p' "$root/usr/share/applications/varmextest.desktop" |
  grep -qx 'Exec=varmextest --demo' || fail "desktop entry's Demo action"
grep -qx 'Actions=Demo;' "$root/usr/share/applications/varmextest.desktop" || fail "desktop entry lists no Demo action"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.varmextest.VarmexTest.metainfo.xml" >/dev/null ||
    fail "metainfo"
fi
grep -q '<screenshot type="default">' "$root/usr/share/metainfo/org.varmextest.VarmexTest.metainfo.xml" ||
  fail "metainfo has no screenshot"
for size in 48 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/varmextest.png" | grep -q "PNG image data, $size x $size" ||
    fail "icon of $size pixels"
done
for page in "$root"/usr/share/man/man1/*.1.gz; do
  zcat "$page" | grep -q '^\.SH NAME' || fail "man page $(basename "$page")"
done
# varmex-tool's page is its whole --help: each usage form a line of the synopsis, a section for each command, and
# every option of every command in it.
tool_help=$("$root/usr/bin/varmex-tool" --help)
zcat "$root/usr/share/man/man1/varmex-tool.1.gz" | sed 's/\\-/-/g' >"$work/tool.1"
forms=$(awk '!/^(Usage: |  or:  )varmex-tool / {exit} {n++} END {print n}' <<<"$tool_help")
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$work/tool.1" | grep -c '^\.B varmex-tool$')
[ "$forms" -eq "$synopsis" ] || fail "varmex-tool(1): $synopsis synopsis lines for $forms usage forms"
for command in $(sed -n 's/^\*\([a-z]*\)\*$/\1/p' <<<"$tool_help"); do
  grep -qx "\.SH ${command^^}" "$work/tool.1" || fail "varmex-tool(1) has no section on $command"
done
for option in $(grep -oE '^  (-[a-z], )?--[a-z][a-z0-9-]*' <<<"$tool_help" | grep -oE -- '--[a-z0-9-]+' | sort -u); do
  grep -q -- "$option" "$work/tool.1" || fail "varmex-tool(1) does not explain $option"
done

# The change log's newest entry is this version; lintian finds no error and no warning.
top=$(zcat "$root/usr/share/doc/varmextest/changelog.gz" | head -1)
[[ "$top" == "varmextest ($version) "* ]] || fail "packaging/changelog's newest entry is not $version: $top"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps installs it)"
if ! lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1; then
  grep -v 'running with root privileges' "$work/lintian" >&2
  fail "lintian"
fi
echo "lintian: no error or warning"

# Every program in the package runs and explains itself.
for program in "$root"/usr/bin/*; do
  "$program" --help >"$work/help" 2>&1 || fail "$(basename "$program") --help failed: $(cat "$work/help")"
  grep -qi '^usage:' "$work/help" || fail "$(basename "$program") --help printed no usage"
done
echo "programs: $(ls "$root/usr/bin" | tr '\n' ' ')run --help"
