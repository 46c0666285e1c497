#!/usr/bin/env bash
# Takes docs/screenshot.png: the real program under Xvfb, clicked until a maze is solved.
# Usage: scripts/screenshot.sh [PROGRAM]   (default build/labyrinth)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/labyrinth}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi
# shellcheck source=x11-session.sh
source "$root/scripts/x11-session.sh"
start_window_manager
"$program" &
app=$!
trap 'kill "$app" "$WM_PID" 2>/dev/null || true' EXIT
window=$(wait_for_window Labyrinth)
sleep 0.5

for attempt in $(seq 30); do
  click_at "$window" 128 534   # Labyrinth Erzeugen
  sleep 0.2
  click_at "$window" 384 534   # Start/Zielmarke Setzen
  sleep 0.2
  click_at "$window" 256 574   # Labyrinth Lösen
  sleep 0.5
  if box=$(find_window labyrinth); then
    xdotool windowactivate --sync "$box" key Return
    sleep 0.3
    continue
  fi
  mkdir -p "$root/docs"
  grab "$window" "$root/docs/screenshot.png"
  echo "docs/screenshot.png taken after $attempt maze(s)"
  exit 0
done
echo "no solvable maze in 30 tries" >&2
exit 1
