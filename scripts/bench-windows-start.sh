#!/usr/bin/env bash
# Start of the Windows program under Wine, to a painted window, beside the start of a minimal
# Win32 program with one button built the same way; medians of RUNS starts each, taken in turn.
# Usage: scripts/bench-windows-start.sh [BUILD_DIR] [RUNS]   (default build-windows, 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
runs=${2:-7}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi
# shellcheck source=x11-session.sh
source "$root/scripts/x11-session.sh"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
start_window_manager
trap 'kill "$WM_PID" 2>/dev/null || true' EXIT
# Wine's own services start with the first program; a run before the measured ones keeps
# that out of the figures.
"$wine" cmd /c exit 0 >/dev/null 2>&1 || true

# Milliseconds from the start of the program to its window on screen with something painted
# in it (the picture is no longer one colour); then the window is closed.
start_ms() {
  local exe=$1 title=$2 began window app
  began=$(date +%s%N)
  "$wine" "$exe" &
  app=$!
  until window=$(find_window "$title"); do sleep 0.01; done
  until [ "$(import -window "$window" -format '%[fx:standard_deviation > 0]' info: 2>/dev/null)" = 1 ]; do
    sleep 0.01
  done
  echo $((($(date +%s%N) - began) / 1000000))
  wmctrl -i -c "$window"
  wait "$app" || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
labyrinth=() one_button=()
for _ in $(seq "$runs"); do
  labyrinth+=("$(start_ms "$build/labyrinth.exe" Labyrinth)")
  one_button+=("$(start_ms "$build/one-button.exe" "One Button")")
done
l=$(printf '%s\n' "${labyrinth[@]}" | median)
o=$(printf '%s\n' "${one_button[@]}" | median)
echo "labyrinth.exe start to painted window: $l ms (runs: ${labyrinth[*]})"
echo "one-button.exe start to painted window: $o ms (runs: ${one_button[*]})"
awk -v l="$l" -v o="$o" 'BEGIN { printf "ratio: %.2f (goal: at most 1.2)\n", l / o }'
