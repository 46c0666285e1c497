#!/usr/bin/env bash
# The built program in a real X session: find its window, click its three buttons where they
# are on the screen, look at what a person would see, and close it with the window manager.
# Run inside xvfb-run; $1 is the program.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scripts/x11-session.sh
source "$here/../scripts/x11-session.sh"
work=$(mktemp -d)
trap 'kill "$WM_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

field=502x502+9+9       # the 50 × 50 cells, 10 to 510 in client coordinates
create=(128 534)        # centres of the buttons, in client coordinates
place=(384 534)
solve=(256 574)

start_window_manager
# Arguments it does not know are passed over, as Qt programs do, and it starts as usual.
"$program" --no-such-option stray-argument &
app=$!
window=$(wait_for_window Labyrinth) || fail "no window titled Labyrinth"
sleep 0.5

read -r _ _ width height < <(client_geometry "$window")
[ "$width" = 514 ] && [ "$height" = 594 ] || fail "client area is ${width}x${height}, not 514x594"

grab "$window" "$work/start.png"
share=$(dark_share "$work/start.png" "$field")
awk -v s="$share" 'BEGIN {exit !(s < 0.001)}' || fail "field not blank at start (dark share $share)"

# Waits until the field differs from a picture, and saves the new one.
wait_for_change() {
  local before=$1 after=$2
  for _ in $(seq 50); do
    grab "$window" "$after"
    [ "$(changed_pixels "$before" "$after" "$field")" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# "Start/Zielmarke Setzen" is off until a maze exists: clicking it changes nothing.
click_at "$window" "${place[@]}"
sleep 0.3
grab "$window" "$work/early.png"
[ "$(changed_pixels "$work/start.png" "$work/early.png" "$field")" -eq 0 ] ||
  fail "a click on the disabled placement button changed the picture"

click_at "$window" "${create[@]}"
wait_for_change "$work/start.png" "$work/maze.png" || fail "no maze after Labyrinth Erzeugen"
share=$(dark_share "$work/maze.png" "$field")
awk -v s="$share" 'BEGIN {exit !(s > 0.05)}' || fail "too few walls drawn (dark share $share)"

click_at "$window" "${place[@]}"
wait_for_change "$work/maze.png" "$work/marked.png" || fail "no marks after Start/Zielmarke Setzen"

click_at "$window" "${solve[@]}"
sleep 0.5
if box=$(find_window labyrinth); then
  grab "$box" "$work/message.png"
  echo "no solution for this maze: the message box is shown"
  xdotool windowactivate --sync "$box" key Return
  for _ in $(seq 50); do
    find_window labyrinth >/dev/null || break
    sleep 0.1
  done
  ! find_window labyrinth >/dev/null || fail "message box stayed open"
  grab "$window" "$work/after.png"
  [ "$(changed_pixels "$work/marked.png" "$work/after.png" "$field")" -eq 0 ] ||
    fail "the picture changed after a failed solve"
else
  wait_for_change "$work/marked.png" "$work/solved.png" || fail "no path drawn after Labyrinth Lösen"
  echo "path drawn: $(changed_pixels "$work/marked.png" "$work/solved.png" "$field") pixels changed"
fi

wmctrl -i -c "$window"
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "program still running after its window was closed"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "program ended with status $status"
echo "PASS: window found, clicked, looked at and closed"
