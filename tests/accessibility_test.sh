#!/usr/bin/env bash
# The window read by a real screen-reader client: the program on Xvfb with accessibility on,
# on a session bus of its own with the AT-SPI bus, read through pyatspi.
# Usage: accessibility_test.sh LABYRINTH LABYRINTH_CLI
set -euo pipefail
labyrinth=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
fi

# A maze with a path, so that solving opens no message box.
seed=1
until "$cli" run --json "create=$seed" "place=$((seed + 1))" solve | grep -q '"solves":\["found"\]'; do
  seed=$((seed + 2))
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$labyrinth" --seed "$seed" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/read_accessible_table.py" "$cli" "$seed"
