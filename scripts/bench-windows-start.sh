#!/usr/bin/env bash
# Start of the Windows program under Wine, to a painted window, beside the start of the bare
# window form with its three buttons (no labels, no icon) and of a minimal Win32 program with
# one button, all built the same way; medians of RUNS starts each, taken in turn.
# Usage: scripts/bench-windows-start.sh [BUILD_DIR] [RUNS]   (default build-windows, 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
runs=${2:-7}
# shellcheck source=common.sh
source "$root/scripts/common.sh"
on_xvfb "$0" "$build" "$runs"
# shellcheck source=x11-session.sh
source "$root/scripts/x11-session.sh"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
start_window_manager
trap 'kill "$WM_PID" 2>/dev/null || true' EXIT
# Wine's own services start with the first program; a run before the measured ones keeps
# that out of the figures.
"$wine" cmd /c exit 0 >/dev/null 2>&1 || true

labyrinth=() bare=() one_button=()
for _ in $(seq "$runs"); do
  labyrinth+=("$(start_to_painted_ms Labyrinth "$wine" "$build/labyrinth.exe")")
  bare+=("$(start_to_painted_ms Labyrinth "$wine" "$build/bare-window.exe")")
  one_button+=("$(start_to_painted_ms "One Button" "$wine" "$build/one-button.exe")")
done
l=$(printf '%s\n' "${labyrinth[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
o=$(printf '%s\n' "${one_button[@]}" | median)
echo "labyrinth.exe start to painted window: $l ms (runs: ${labyrinth[*]})"
echo "bare-window.exe (the form and its buttons): $b ms (runs: ${bare[*]})"
echo "one-button.exe (Win32, no Qt): $o ms (runs: ${one_button[*]})"
awk -v l="$l" -v b="$b" 'BEGIN { printf "ratio to the bare window: %.2f (goal: at most 1.15)\n", l / b }'
