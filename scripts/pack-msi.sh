#!/usr/bin/env bash
# Builds the Windows installer from a cross build: the build's install components "programs"
# and "documents" (cmake/WindowsLayout.cmake), which the zip takes too, put into an .msi by
# wixl from packaging/windows/labyrinth.wxs. The product code is made from the fixed upgrade
# code and the version, so one version always has the same one.
# Usage: scripts/pack-msi.sh BUILD_DIR MSI [VERSION]   (VERSION: another than the build's, for
#        trying upgrades)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
msi_path=$(realpath -m "$2")
version=${3:-$(sed -n "s/^CMAKE_PROJECT_VERSION:[A-Z]*=//p" "$build/CMakeCache.txt")}
grep -q '^LABYRINTH_QT_MINGW:.*=.' "$build/CMakeCache.txt" && [ -n "$version" ] ||
  { echo "pack-msi: $build is not a Windows build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for component in programs documents; do
  cmake --install "$build" --prefix "$work/files" --component "$component" > /dev/null
done
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$root/packaging/windows/labyrinth.wxs")
size_kb=$(du -sk "$work/files" | cut -f1)
product_code=$(uuidgen --sha1 --namespace "$upgrade_code" --name "labyrinth-$version" | tr a-f A-F)

mkdir -p "$(dirname "$msi_path")"
cp "$root/ui/icons/labyrinth.ico" "$work/"
# wixl takes its source files by paths relative to where it runs.
(cd "$work" && wixl --arch x64 --output "$msi_path" -D "Version=$version" \
  -D "ProductCode=$product_code" -D "SizeKB=$size_kb" -D "SourceDir=files" -D "Icon=labyrinth.ico" \
  "$root/packaging/windows/labyrinth.wxs")
echo "$msi_path: $(du -h "$msi_path" | cut -f1)"
