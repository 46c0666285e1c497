#!/usr/bin/env bash
# Packs the Windows programs of a cross build into the zip a Windows user unpacks and runs:
# both programs, a short README, the licence, and Qt's licence texts with a note on its source.
# Usage: scripts/pack-windows.sh BUILD_DIR ZIP
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
zip_path=$(realpath -m "$2")
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
qt_prefix=$(cache_value LABYRINTH_QT_MINGW)
qt_source=$(sed -n 's/^qt6-base //p' "$qt_prefix/labyrinth-qt-build.txt")
[ -n "$version" ] && [ -n "$qt_source" ] || { echo "pack-windows: $build is not a Windows build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/labyrinth-$version-windows-x64
mkdir -p "$folder/licenses/Qt"
cp "$build/labyrinth.exe" "$build/labyrinth-cli.exe" "$folder/"
# Text for Windows: CRLF line ends.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed "s/@VERSION@/$version/" "$root/packaging/windows/README.txt" >"$work/README.txt"
crlf "$work/README.txt" "$folder/README.txt"
crlf "$root/LICENSE" "$folder/LICENSE.txt"
crlf /usr/share/common-licenses/LGPL-3 "$folder/licenses/Qt/LGPL-3.0.txt"
crlf /usr/share/common-licenses/GPL-3 "$folder/licenses/Qt/GPL-3.0.txt"
crlf /usr/share/doc/libqt6core6/copyright "$folder/licenses/Qt/copyright.txt"
cat >"$work/SOURCE.txt" <<NOTE
Qt ${qt_source%%+*} (qtbase), used under the GNU Lesser General Public License version 3
(LGPL-3.0.txt, which adds to GPL-3.0.txt). copyright.txt lists its authors and licences.

It is built from Debian's source package qt6-base, version $qt_source, without changes:
"apt-get source qt6-base=$qt_source" on Debian 12 fetches it. Labyrinth links it
statically; the full source of Labyrinth and the scripts that build Qt and Labyrinth
(scripts/build-qt-mingw.sh, "make windows") come with Labyrinth's source, so the program
can be rebuilt against a changed Qt.
NOTE
crlf "$work/SOURCE.txt" "$folder/licenses/Qt/SOURCE.txt"

mkdir -p "$(dirname "$zip_path")"
rm -f "$zip_path"
(cd "$work" && zip -q -9 -X -r "$zip_path" "$(basename "$folder")")
echo "$zip_path: $(du -h "$zip_path" | cut -f1)"
