#!/usr/bin/env bash
# What a Windows user unpacks (and an installer installs): the install components of the cross
# build hold exactly the two programs at the top, the README naming this version, the licence
# and Qt's licence texts with the note on its source, every text with Windows line ends.
# Usage: windows_layout_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for component in programs documents; do
  cmake --install "$build" --prefix "$work/$component" --component "$component" > /dev/null
done

listed() { (cd "$work/$1" && find . -type f | sed 's|^\./||' | sort | paste -sd' '); }
[ "$(listed programs)" = "labyrinth-cli.exe labyrinth.exe" ] || fail "programs: $(listed programs)"
wanted="LICENSE.txt README.txt licenses/Qt/GPL-3.0.txt licenses/Qt/LGPL-3.0.txt licenses/Qt/SOURCE.txt licenses/Qt/copyright.txt"
[ "$(listed documents)" = "$wanted" ] || fail "documents: $(listed documents)"
for exe in labyrinth.exe labyrinth-cli.exe; do
  file "$work/programs/$exe" | grep -q 'PE32+ executable' || fail "$exe: $(file "$work/programs/$exe")"
done
cd "$work/documents"
for text in $wanted; do
  lines=$(wc -l < "$text")
  crlf=$(grep -c $'\r$' "$text" || true)
  [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] || fail "$text: $crlf of $lines lines end in CRLF"
done
grep -q "^Labyrinth $version for Windows" README.txt || fail "README.txt names no version $version"
grep -q '^Qt [0-9.]* (qtbase), used under the GNU Lesser General Public License' licenses/Qt/SOURCE.txt ||
  fail "SOURCE.txt: $(head -1 licenses/Qt/SOURCE.txt)"
grep -q 'apt-get source qt6-base=[0-9]' licenses/Qt/SOURCE.txt || fail "SOURCE.txt names no source package"
echo "PASS: the Windows layout holds the two programs and $(echo "$wanted" | wc -w) texts with CRLF"
