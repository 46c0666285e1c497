#!/usr/bin/env bash
# The Windows resources: the resource script compiles with windres, holds the icon as MAINICON
# and the manifest, and the icon holds a 32-bit image of every size in icons/sizes.
set -euo pipefail
ui=$(cd "$(dirname "$0")/../ui" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$ui"
# The script needs no Windows headers, so the host's preprocessor serves.
x86_64-w64-mingw32-windres --preprocessor=cpp labyrinth.rc -O res -o "$work/labyrinth.res"
x86_64-w64-mingw32-windres -i "$work/labyrinth.res" -O rc -o "$work/decompiled.rc"
grep -q 'MAINICON.*RT_GROUP_ICON' "$work/decompiled.rc" || fail "no icon group named MAINICON"
grep -q '^1 24 ' "$work/decompiled.rc" || fail "no manifest resource (1, RT_MANIFEST)"
[ "$(grep -c 'RT_ICON \*/' "$work/decompiled.rc")" -eq 6 ] || fail "the resource does not hold six icon images"

expected=$(for size in $(cat icons/sizes); do printf "%sx%sx32 " "$size" "$size"; done)
found=$(icotool -l icons/labyrinth.ico |
  sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' | sort -n | tr '\n' ' ')
[ "$found" = "$expected" ] || fail "icon images are '$found', expected '$expected'"

grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' labyrinth.manifest ||
  fail "manifest does not ask for common controls 6"
grep -q 'requestedExecutionLevel level="asInvoker"' labyrinth.manifest || fail "manifest is not asInvoker"
! grep -qi 'dpiAware' labyrinth.manifest || fail "manifest declares DPI awareness"
echo "PASS: resources compile and hold the icon and the manifest"
