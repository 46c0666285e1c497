#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own whose desktop menus are left
# alone (winemenubuilder off): its tables and properties as msiinfo reads them; an install with
# msiexec /qn that puts the files into %LOCALAPPDATA%\Programs\Labyrinth, the Start-menu
# shortcut and the entry in the list of installed programs there; the window started through
# the shortcut and walked through as the other Wine tests walk it; an uninstall that leaves the
# prefix as it was; an upgrade from an older version that leaves one product, the new one; the
# same version installed twice and an older one over a newer both leaving that one product.
# Prints the installer's size and the install, upgrade and uninstall times.
# Usage: windows_msi_test.sh BUILD_DIR MSI VERSION [LABYRINTH_CLI]   (the older version is
#        packed from the same build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
msi=$(realpath "$2")
version=$3
export LABYRINTH_CLI=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
older=$work/labyrinth-0.9.0-windows-x64.msi
"$here/../scripts/pack-msi.sh" "$build" "$older" 0.9.0 >/dev/null
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
"$here/../scripts/wine-prefix.sh" "$WINEPREFIX"
# shellcheck source=../scripts/common.sh
source "$here/../scripts/common.sh"
# The prefix goes once its Wine session has written it out and ended.
trap '"$wineserver" --wait; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

upgrade_code=B5DD73E0-CA0D-43DB-880F-FA91D75AA744
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
folder=$user_dir/AppData/Local/Programs/Labyrinth
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Labyrinth.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The tables and properties.
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name {print $2}'; }
for pair in "ProductName=Labyrinth" "ProductVersion=$version" "Manufacturer=Labyrinth developers" \
            "UpgradeCode={$upgrade_code}" "ARPPRODUCTICON=labyrinth.ico"; do
  [ "$(property "$msi" "${pair%%=*}")" = "${pair#*=}" ] ||
    fail "property ${pair%%=*} is '$(property "$msi" "${pair%%=*}")', not '${pair#*=}'"
done
[ "$(property "$older" UpgradeCode)" = "{$upgrade_code}" ] || fail "the older installer has another upgrade code"
tables=$(msiinfo tables "$msi" | tr '\n' ' ')
for table in File Component Directory Shortcut Icon Upgrade Registry; do
  [[ " $tables " == *" $table "* ]] || fail "no $table table"
done
msiinfo export "$msi" Shortcut | tr -d '\r' |
  awk -F'\t' '$2 == "ProgramMenuFolder" && $3 == "Labyrinth" && $5 == "[INSTALLDIR]labyrinth.exe" && $9 == "labyrinth.ico" {found = 1} END {exit !found}' ||
  fail "no Start-menu shortcut Labyrinth to labyrinth.exe with the icon"
# The launcher's own entries beside it: the handbook alone, and the lesson of a solved maze.
for arguments in --handbook --lesson; do
  msiinfo export "$msi" Shortcut | tr -d '\r' |
    awk -F'\t' -v a="$arguments" '$2 == "ProgramMenuFolder" && $5 == "[INSTALLDIR]labyrinth.exe" && $6 == a && $9 == "labyrinth.ico" {found = 1} END {exit !found}' ||
    fail "no Start-menu shortcut to labyrinth.exe $arguments"
done
msiinfo export "$msi" Directory | tr -d '\r' | grep -q $'^UserPrograms\tLocalAppDataFolder\tPrograms$' ||
  fail "the install folder is not under %LOCALAPPDATA%\\Programs"
# Word count bit 8: the install needs no administrator.
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
(( ${word_count:-0} & 8 )) || fail "the installer asks for elevated rights"

# What the prefix holds, files and registry, outside Wine's own Windows folder.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort) >"$1.files"
  for key in HKCU 'HKLM\Software'; do
    "$wine" reg export "$key" "$work/export.reg" /y >/dev/null 2>&1
    # Wine's own temporary display settings come and go with every start.
    iconv -f utf-16 -t utf-8 "$work/export.reg" | tr -d '\r' |
      awk '/^\[/ {skip = /Temporary System Parameters/} !skip'
  done >"$1.registry"
}

# Left by an uninstall: nothing of Labyrinth's, and beyond the prefix as it was only the empty
# folder and keys that Windows Installer keeps for itself once it has run.
check_removed() {
  snapshot "$work/after"
  local added
  added=$(diff "$work/before.files" "$work/after.files" | sed -n 's/^> //p' |
    grep -v '^\./users/[^/]*/AppData/Roaming/Microsoft/Installer$' || true)
  [ -z "$added" ] || fail "$1 left files behind: $added"
  diff "$work/before.files" "$work/after.files" | grep -q '^<' && fail "$1 removed files it did not install"
  added=$(diff "$work/before.registry" "$work/after.registry" | sed -n 's/^> //p' | grep -v '^\[.*\]$' | grep -v '^$' || true)
  [ -z "$added" ] || fail "$1 left registry values behind: $added"
  # (The program's own settings, HKCU\Software\Labyrinth\Labyrinth, are the user's: the prefix
  # has them before the install, as a returning user's has, and they stay as they were.)
  diff "$work/before.registry" "$work/after.registry" | sed -n 's/^> //p' |
    grep -qi -e labyrinth -e "${upgrade_code//-/}" && fail "$1 left Labyrinth's keys in the registry"
  return 0
}

entries() { "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r'; }
# The installed programs named Labyrinth, by version.
installed_versions() {
  entries | awk '/^HKEY/ {name = ""} $1 == "DisplayName" {name = $3} $1 == "DisplayVersion" && name == "Labyrinth" {print $3}'
}
seconds() { local start=$1; awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN {printf "%.1f", e - s}'; }

snapshot "$work/before"
echo "installer: $(stat -c %s "$msi") bytes"

began=$(date +%s.%N)
"$wine" msiexec /i "$msi" /qn || fail "msiexec /i failed with status $?"
install_time=$(seconds "$began")
for file in labyrinth.exe labyrinth-cli.exe README.txt LICENSE.txt licenses/Qt/LGPL-3.0.txt \
            licenses/Qt/GPL-3.0.txt licenses/Qt/copyright.txt licenses/Qt/SOURCE.txt; do
  [ -s "$folder/$file" ] || fail "no $file in $folder"
done
[ -s "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(installed_versions)" = "$version" ] || fail "installed: '$(installed_versions)', not $version"
entry=$(entries)
for wanted in "DisplayName    REG_SZ    Labyrinth" "DisplayVersion    REG_SZ    $version" \
              "Publisher    REG_SZ    Labyrinth developers"; do
  grep -qF "$wanted" <<<"$entry" || fail "the installed-programs entry lacks $wanted"
done
# The size in KB, as Wine writes the installer's ARPSIZE (Windows estimates its own besides).
size=$(awk '$1 == "Size" {print $3}' <<<"$entry")
[ "${size:-0}" -gt 1000 ] || fail "the installed-programs entry gives a size of '${size:-}' KB"
icon=$("$wine" reg query 'HKCU\Software\Microsoft\Installer\Products' /s 2>/dev/null | tr -d '\r' |
  awk '$1 == "ProductIcon" {print $3}')
[ -n "$icon" ] && [ -s "$("$wine" winepath -u "$icon" 2>/dev/null | tr -d '\r')" ] ||
  fail "no product icon ('$icon')"
# Maze files open in the window, for this user.
classes='HKCU\Software\Classes'
value_of() { "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ {sub(/^.*REG_SZ +/, ""); print}'; }
[ "$(value_of "$classes\.labyrinth")" = Labyrinth.Maze ] ||
  fail ".labyrinth is '$(value_of "$classes\.labyrinth")', not Labyrinth.Maze"
command=$(value_of "$classes\Labyrinth.Maze\shell\open\command")
[[ $command == '"C:\'*'\Labyrinth\labyrinth.exe" "%1"' ]] || fail "maze files open with '$command'"
echo "installed: $folder, the shortcut, the entry (size $size KB), the icon, maze files opened by $command"

# The shortcut's target, as the link holds it, started and walked through with seed 2. (Wine's
# start does not wait for what a link starts, so the walk could not see the program end.)
target=$(strings -a "$shortcut" | grep -m 1 -i '^C:\\.*\\labyrinth\.exe$' || true)
target_file=$("$wine" winepath -u "$target" 2>/dev/null | tr -d '\r')
[ -n "$target" ] && [ "$(realpath "$target_file")" = "$(realpath "$folder/labyrinth.exe")" ] ||
  fail "the shortcut points to '$target', not to the installed labyrinth.exe"
# The Wine session of the install has no display: let it end, for the window's to have one.
"$wineserver" --wait
SEED=2 "$here/../scripts/xvfb-session.sh" "$here/e2e_window.sh" "$wine" "$target" ||
  fail "the window started from the shortcut's target failed its walk"

began=$(date +%s.%N)
"$wine" msiexec /x "$msi" /qn || fail "msiexec /x failed with status $?"
uninstall_time=$(seconds "$began")
check_removed "the uninstall"
echo "uninstalled: the prefix is as it was"

"$wine" msiexec /i "$older" /qn || fail "the older installer failed"
older_version=$(installed_versions)
began=$(date +%s.%N)
"$wine" msiexec /i "$msi" /qn || fail "the upgrade failed with status $?"
upgrade_time=$(seconds "$began")
[ "$(installed_versions)" = "$version" ] || fail "after the upgrade from $older_version: '$(installed_versions)'"
[ -s "$folder/labyrinth.exe" ] && [ -s "$shortcut" ] || fail "the upgrade lost files"
"$wine" msiexec /i "$msi" /qn || true
[ "$(installed_versions)" = "$version" ] || fail "installing $version again: '$(installed_versions)'"
"$wine" msiexec /i "$older" /qn && fail "the older version was installed over the newer one"
[ "$(installed_versions)" = "$version" ] || fail "after trying the older version: '$(installed_versions)'"
"$wine" msiexec /x "$msi" /qn || fail "msiexec /x after the upgrade failed"
check_removed "the uninstall after the upgrade"
echo "upgrade from $older_version: one product, $version; again and older: still one"
echo "times under Wine: install $install_time s, upgrade $upgrade_time s, uninstall $uninstall_time s"
echo "PASS: installer tables, install, the window through the shortcut, uninstall, upgrade"
