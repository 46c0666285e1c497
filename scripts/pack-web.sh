#!/usr/bin/env bash
# Packs the page from a web build into a zip: every file of the site (the page, its script and
# style, the loader with the WebAssembly module in it, the icons, the manifest and the service
# worker), the licence and a short README.
# Usage: scripts/pack-web.sh BUILD_DIR ZIP
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
zip=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/labyrinth-web
mkdir -p "$folder"
# The site's files as the build lists them (the service worker keeps the same ones).
while read -r file; do
  mkdir -p "$folder/$(dirname "$file")"
  cp "$build/$file" "$folder/$file"
done <"$build/site-files.txt"
cp "$root/LICENSE" "$folder/LICENSE"
cp "$root/packaging/web/README.txt" "$folder/README.txt"
mkdir -p "$(dirname "$zip")"
rm -f "$zip"
(cd "$work" && zip -q -9 -r "$zip" labyrinth-web)
echo "$zip: $(du -h "$zip" | cut -f1)"
