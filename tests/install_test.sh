#!/usr/bin/env bash
# `cmake --install` lays out what the Debian package holds: both programs, their man pages,
# the bash completion, the desktop entry and AppStream metainfo (both valid), the icons, the
# copyright and the changelog. $1 is the build folder.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --build "$build" --target all >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in labyrinth labyrinth-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
  [ -f "$prefix/share/man/man1/$program.1.gz" ] || fail "no man page for $program"
done
app_id=io.github.labyrinth.Labyrinth
entry=$prefix/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop entry is not valid"
grep -q '^Name=Labyrinth$' "$entry" || fail "desktop entry has the wrong name"
grep -q '^Icon=labyrinth$' "$entry" || fail "desktop entry names another icon"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo is not valid"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch the desktop entry"
read -ra sizes <"$source_dir/ui/icons/sizes"
for size in "${sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/labyrinth.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/labyrinth.svg" ] || fail "no scalable icon"
[ -f "$prefix/share/bash-completion/completions/labyrinth-cli" ] || fail "no bash completion"
[ -f "$prefix/share/doc/labyrinth/copyright" ] || fail "no copyright file"
gzip -t "$prefix/share/doc/labyrinth/changelog.gz" || fail "no changelog.gz"
"$prefix/bin/labyrinth-cli" run create=1 place=2 solve >/dev/null || fail "installed labyrinth-cli does not run"
echo "PASS: installed layout is complete"
