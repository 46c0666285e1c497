#!/usr/bin/env bash
# Packs the page from a web build into a zip: the page, its script and style, the WebAssembly
# module and its loader, the icon, the licence and a short README.
# Usage: scripts/pack-web.sh BUILD_DIR ZIP
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
zip=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/labyrinth-web
mkdir -p "$folder"
for file in index.html labyrinth.css main.js field.js accessible-grid.js address.js maze-module.js \
    window-steps.js cell-kinds.js labyrinth-maze.js labyrinth-maze.wasm labyrinth.png; do
  cp "$build/$file" "$folder/"
done
cp "$root/LICENSE" "$folder/LICENSE"
cp "$root/packaging/web/README.txt" "$folder/README.txt"
mkdir -p "$(dirname "$zip")"
rm -f "$zip"
(cd "$work" && zip -q -9 -r "$zip" labyrinth-web)
echo "$zip: $(du -h "$zip" | cut -f1)"
