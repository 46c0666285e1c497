#!/usr/bin/env bash
# `cmake --install` lays out both programs, the desktop entry and the icons; the entry is valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in labyrinth labyrinth-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
done
entry=$prefix/share/applications/labyrinth.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop entry is not valid"
grep -q '^Name=Labyrinth$' "$entry" || fail "desktop entry has the wrong name"
grep -q '^Icon=labyrinth$' "$entry" || fail "desktop entry names another icon"
for size in 16 24 32 48 64 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/labyrinth.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
"$prefix/bin/labyrinth-cli" run create=1 place=2 solve >/dev/null || fail "installed labyrinth-cli does not run"
echo "PASS: installed layout is complete"
