#!/usr/bin/env bash
# Start of the window on X11 (Xvfb), to a painted window, beside the start of the bare window
# form with its three buttons (no labels, no icon) built the same way; medians of RUNS starts
# each, taken in turn.
# Usage: scripts/bench-start.sh [BUILD_DIR] [RUNS]   (default build-release, 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-release}")
runs=${2:-15}
# shellcheck source=common.sh
source "$root/scripts/common.sh"
on_xvfb "$0" "$build" "$runs"
# shellcheck source=x11-session.sh
source "$root/scripts/x11-session.sh"
start_window_manager
trap 'kill "$WM_PID" 2>/dev/null || true' EXIT

labyrinth=() bare=()
for _ in $(seq "$runs"); do
  labyrinth+=("$(start_to_painted_ms Labyrinth "$build/labyrinth")")
  bare+=("$(start_to_painted_ms Labyrinth "$build/bare-window")")
done
l=$(printf '%s\n' "${labyrinth[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "labyrinth start to painted window: $l ms (runs: ${labyrinth[*]})"
echo "bare-window (the form and its buttons): $b ms (runs: ${bare[*]})"
awk -v l="$l" -v b="$b" 'BEGIN { printf "ratio: %.2f (goal: at most 1.10)\n", l / b }'
