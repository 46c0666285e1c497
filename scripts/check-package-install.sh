#!/usr/bin/env bash
# Installs the Debian package as a user does (apt-get fetches what it depends on), runs both
# programs from PATH, looks up the man page, then purges the package and checks that every file
# it put on the system is gone. Needs root (or sudo). Usage: scripts/check-package-install.sh DEB
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
export DEBIAN_FRONTEND=noninteractive

"${as_root[@]}" apt-get install -y -q "$deb" >/dev/null
installed=$(dpkg-query -L labyrinth)
[ "$(command -v labyrinth-cli)" = /usr/bin/labyrinth-cli ] || fail "labyrinth-cli is not on PATH"
[ "$(command -v labyrinth)" = /usr/bin/labyrinth ] || fail "labyrinth is not on PATH"
labyrinth-cli run create=1 place=2 solve | head -n 1
labyrinth-cli --version | head -n 1
QT_QPA_PLATFORM=offscreen timeout 5 labyrinth >/dev/null 2>&1 && status=0 || status=$?
[ "$status" -eq 124 ] || fail "the installed window program ended by itself (status $status)"
[ "$(man -w labyrinth-cli)" = /usr/share/man/man1/labyrinth-cli.1.gz ] || fail "man -w labyrinth-cli finds no page"
# A maze file is of the package's type, by its name and by its first line, and opens in the
# window: the desktop's database knows both once the package is in.
maze_dir=$(mktemp -d)
trap 'rm -rf "$maze_dir"' EXIT
labyrinth-cli run --maze create=1 place=2 > "$maze_dir/mine.labyrinth"
cp "$maze_dir/mine.labyrinth" "$maze_dir/no-ending"
for file in "$maze_dir/mine.labyrinth" "$maze_dir/no-ending"; do
  type=$(XDG_CURRENT_DESKTOP= xdg-mime query filetype "$file")
  [ "$type" = application/x-labyrinth-maze ] || fail "xdg-mime says $(basename "$file") is '$type'"
done
opener=$(XDG_CURRENT_DESKTOP= xdg-mime query default application/x-labyrinth-maze)
[ "$opener" = io.github.labyrinth.Labyrinth.desktop ] || fail "xdg-mime opens maze files with '$opener'"

"${as_root[@]}" apt-get purge -y -q labyrinth >/dev/null
! dpkg-query -W labyrinth 2>/dev/null | grep -q . || fail "the package is still known to dpkg"
left=$(while read -r path; do [ -f "$path" ] || [ -L "$path" ] && echo "$path"; done <<<"$installed" || true)
[ -z "$left" ] || fail "left behind after purge: $left"
type=$(XDG_CURRENT_DESKTOP= xdg-mime query filetype "$maze_dir/mine.labyrinth")
[ "$type" != application/x-labyrinth-maze ] || fail "maze files keep their type after the purge"
echo "PASS: installed with apt, ran from PATH, maze files typed and opened by it, purged without a trace"
