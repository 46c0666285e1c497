#!/usr/bin/env bash
# Packs the Windows programs of a cross build into the zip a Windows user unpacks and runs: the
# build's install components "programs" and "documents" (cmake/WindowsLayout.cmake), which an
# installer takes too.
# Usage: scripts/pack-windows.sh BUILD_DIR ZIP
set -euo pipefail
build=$1
zip_path=$(realpath -m "$2")
version=$(sed -n "s/^CMAKE_PROJECT_VERSION:[A-Z]*=//p" "$build/CMakeCache.txt")
grep -q '^LABYRINTH_QT_MINGW:.*=.' "$build/CMakeCache.txt" && [ -n "$version" ] ||
  { echo "pack-windows: $build is not a Windows build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/labyrinth-$version-windows-x64
for component in programs documents; do
  cmake --install "$build" --prefix "$folder" --component "$component" > /dev/null
done

mkdir -p "$(dirname "$zip_path")"
rm -f "$zip_path"
(cd "$work" && zip -q -9 -X -r "$zip_path" "$(basename "$folder")")
echo "$zip_path: $(du -h "$zip_path" | cut -f1)"
