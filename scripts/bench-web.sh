#!/usr/bin/env bash
# The web edition's figures: the zip's size, and the maze cycle in WebAssembly under node beside
# the same cycle built natively, timed in one run. The page's own load and click times are
# printed by its browser test (ctest --preset web -R web-page -V), a step of its lesson at
# 1920 x 1080 by web-lesson's.
# Usage: scripts/bench-web.sh [WEB_BUILD] [NATIVE_BUILD]   (default build-web, build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=${1:-$root/build-web}
native=${2:-$root/build-release}
zip=$(ls "$root"/dist/labyrinth-*-web.zip)
echo "zip: $(stat -c %s "$zip") bytes ($(basename "$zip"))"
n=$("$native/cycle-speed" 20000 | cut -d' ' -f1)
w=$(node --no-experimental-fetch "$web/cycle-speed.js" 20000 | cut -d' ' -f1)
echo "maze cycle: native $n us, WebAssembly (node $(node --version)) $w us"
awk -v n="$n" -v w="$w" 'BEGIN { printf "ratio: %.2f (goal: at most 1.3)\n", w / n }'
