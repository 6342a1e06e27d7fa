#!/usr/bin/env bash
# The Windows installer of this cross build, made by CPack (NSIS) and run under Wine: it installs silently, puts
# the programs and the sample profiles in place, makes the Start-menu entry and the .pfl and .data file types
# (leaving a type another program owns to that program), the installed tool runs, and the uninstaller takes back
# what is VarmexTest's. The build has no Qt, so the installer holds varmex-tool but not the window program.
#   CheckInstaller.sh BUILD_DIR RUNNER (the build's Wine wrapper, which sets the prefix)
set -euo pipefail
build=$1
run=$2
prefix=$(sed -n 's/^export WINEPREFIX="\([^"]*\)".*/\1/p' "$run")
fail() { echo "CheckInstaller: $*" >&2; exit 1; }
# Waits until every program in the prefix has ended: an uninstaller returns before it has finished its work.
settle() { WINEPREFIX="$prefix" "$(command -v wineserver || echo /usr/lib/wine/wineserver64)" --wait; }
# The registry's default value of KEY, empty when there is none (reg shows "(value not set)" in the system's
# language then).
default_of() {
  "$run" reg query "$1" /ve 2>/dev/null | tr -d '\r' | LC_ALL=C sed -n 's/.*REG_SZ *//p' | LC_ALL=C grep -v '^(' || true
}

cd "$build"
rm -f VarmexTest-*-win64.exe
cpack -G NSIS >/dev/null
installer=$(ls VarmexTest-*-win64.exe)
folder='C:\VarmexTest-check'
unix_folder="$prefix/drive_c/VarmexTest-check"
rm -rf "$unix_folder"
# Another program already owns .data: it keeps it.
"$run" reg add 'HKCR\.data' /ve /d OtherProgram.Data /f >/dev/null 2>&1
"$run" reg delete 'HKCR\.pfl' /f >/dev/null 2>&1 || true

# A run stopped half-way may have left the registration of an installation that is gone.
"$run" reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VarmexTest' /f >/dev/null 2>&1 || true
"$run" "$installer" /S "/D=$folder" || fail "the installer failed"
# Installed again, as an update: the installer removes the old installation first.
"$run" "$installer" /S "/D=$folder" || fail "the installer failed over an installation"
settle
for file in varmex-tool.exe Uninstall.exe Profiles/Calda-6.pfl Profiles/Ventra-2.pfl; do
  [ -e "$unix_folder/$file" ] || fail "$file was not installed"
done
[ -e "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/VarmexTest/VarmexTest.lnk" ] ||
  fail "no Start-menu entry"
[ "$(default_of 'HKCR\.pfl')" = VarmexTest.Profile ] || fail ".pfl is not VarmexTest's"
[ "$(default_of 'HKCR\.data')" = OtherProgram.Data ] || fail ".data was taken from its owner"
"$run" reg query 'HKCR\.data\OpenWithProgids' /v VarmexTest.Recording >/dev/null 2>&1 ||
  fail "VarmexTest is not in the Open with list of .data"
[ "$(default_of 'HKCR\VarmexTest.Recording\shell\open\command')" = "\"$folder\\varmextest.exe\" \"%1\"" ] ||
  fail "a recording does not open in varmextest.exe"
"$run" "$folder\\varmex-tool.exe" lint "$folder\\Profiles\\Calda-6.pfl" || fail "the installed tool does not run"

"$run" "$folder\\Uninstall.exe" /S "_?=$folder" || fail "the uninstaller failed"
settle
[ ! -e "$unix_folder/varmex-tool.exe" ] || fail "the uninstaller left varmex-tool.exe"
[ -z "$(default_of 'HKCR\.pfl')" ] || fail "the uninstaller left .pfl to VarmexTest"
[ "$(default_of 'HKCR\.data')" = OtherProgram.Data ] || fail "the uninstaller took .data from its owner"
! "$run" reg query 'HKCR\VarmexTest.Profile' >/dev/null 2>&1 || fail "the uninstaller left VarmexTest.Profile"
echo "CheckInstaller: $installer installs, opens .pfl and .data, and uninstalls"
