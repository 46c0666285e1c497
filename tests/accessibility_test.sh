#!/usr/bin/env bash
# The window read by a real screen-reader client (pyatspi), inside atspi_session.sh.
# Usage: accessibility_test.sh LABYRINTH LABYRINTH_CLI
set -euo pipefail
labyrinth=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)

# A maze with a path, so that solving opens no message box.
seed=1
until "$cli" run --json "create=$seed" "place=$((seed + 1))" solve | grep -q '"solves":\["found"\]'; do
  seed=$((seed + 2))
done
# With the menu bar, which a screen reader reads as well.
"$labyrinth" --seed "$seed" --menu &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/read_accessible_table.py" "$cli" "$seed"
kill "$app"
wait "$app" 2>/dev/null || true

# A smaller maze of its own size and wall share, from the command line; a seed whose marks a
# way joins, so that solving opens no message box.
seed=1
until "$cli" run --json size=12x8 walls=25 "create=$seed" "place=$((seed + 1))" solve |
  grep -q '"solves":\["found"\]'; do
  seed=$((seed + 2))
done
"$labyrinth" --seed "$seed" --size 12x8 --walls 25 &
app=$!
/usr/bin/python3 "$here/read_sized_table.py" "$cli" "$seed" 12 8 25
