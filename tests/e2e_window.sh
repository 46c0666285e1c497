#!/usr/bin/env bash
# The built program in a real X session: find its window, click its three buttons where they
# are on the screen, then walk the same way with the keyboard alone, look at what a person
# would see, and close it with the window manager.
# Run inside scripts/xvfb-session.sh; the arguments are the command that starts the program
# (the program itself, or wine64 and the Windows program). With SEED set the program starts
# with --seed, so the walk meets a known maze; with LABYRINTH_CLI set too, what the window
# shows after each solve (a path, or the message) must be what that tool says for the same
# seeds.
set -euo pipefail
program=("$@")
[ -z "${SEED:-}" ] || program+=(--seed "$SEED")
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
"${program[@]}" &
app=$!
# A first start in a new Wine prefix can take half a minute.
window=$(wait_for_window Labyrinth 900 "$app") || fail "no window titled Labyrinth"
sleep 0.5
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon ([0-9]* x [0-9]*)' ||
  fail "the window has no icon in its title bar"
# The desktop matches the window to its entry by the class of WM_CLASS.
if [ -n "${DESKTOP_ENTRY:-}" ]; then
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
  wanted=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")
  [ -n "$class" ] && [ "$class" = "$wanted" ] ||
    fail "WM_CLASS class is '$class', the desktop entry says StartupWMClass=$wanted"
fi

read -r _ _ width height < <(client_geometry "$window")
[ "$width" = 514 ] && [ "$height" = 594 ] || fail "client area is ${width}x${height}, not 514x594"

grab "$window" "$work/start.png"
share=$(dark_share "$work/start.png" "$field")
awk -v s="$share" 'BEGIN {exit !(s < 0.001)}' || fail "field not blank at start (dark share $share)"


# "Start/Zielmarke Setzen" is off until a maze exists: clicking it changes nothing.
click_at "$window" "${place[@]}"
sleep 0.3
grab "$window" "$work/early.png"
[ "$(changed_pixels "$work/start.png" "$work/early.png" "$field")" -eq 0 ] ||
  fail "a click on the disabled placement button changed the picture"

click_at "$window" "${create[@]}"
wait_for_change "$window" "$field" "$work/start.png" "$work/maze.png" || fail "no maze after Labyrinth Erzeugen"
share=$(dark_share "$work/maze.png" "$field")
awk -v s="$share" 'BEGIN {exit !(s > 0.05)}' || fail "too few walls drawn (dark share $share)"

click_at "$window" "${place[@]}"
wait_for_change "$window" "$field" "$work/maze.png" "$work/marked.png" || fail "no marks after Start/Zielmarke Setzen"

# Solves with a click or a key: a path is drawn, or the message box comes and is answered
# with Return, and the picture stays as it was. Prints "found" or "none".
solve_and_look() {
  local before=$1 after=$2 box=""
  "${@:3}"
  # Whichever comes first, however slow the build (the sanitizers): the message box, or the
  # path on the field. A failed solve never changes the field.
  for _ in $(seq 100); do
    box=$(find_window labyrinth) && break
    box=""
    grab "$window" "$after"
    [ "$(changed_pixels "$before" "$after" "$field")" -gt 0 ] && break
    sleep 0.1
  done
  if [ -n "$box" ]; then
    grab "$box" "$work/message.png"
    xdotool windowactivate --sync "$box"
    press_keys Return
    for _ in $(seq 50); do
      find_window labyrinth >/dev/null || break
      sleep 0.1
    done
    ! find_window labyrinth >/dev/null || fail "message box stayed open"
    sleep 0.3
    grab "$window" "$after"
    [ "$(changed_pixels "$before" "$after" "$field")" -eq 0 ] ||
      fail "the picture changed after a failed solve"
    echo none
  else
    [ "$(changed_pixels "$before" "$after" "$field")" -gt 0 ] || fail "no path drawn and no message after solving"
    sleep 0.3
    grab "$window" "$after" # the whole path, painted
    only_darker "$before" "$after" || fail "solving changed more than the path cells"
    echo found
  fi
}

# A path only adds dark "X" cells: no pixel of the field gets lighter. A new maze would.
only_darker() {
  convert "$2" "$1" -compose Lighten -composite "$work/lighter.png"
  [ "$(changed_pixels "$1" "$work/lighter.png" "$field")" -eq 0 ]
}

# What labyrinth-cli says of create=A place=B solve: "found" or "none".
outcome_of() {
  "$LABYRINTH_CLI" run --json "create=$1" "place=$2" solve |
    /usr/bin/python3 -c 'import json, sys; print("found" if json.load(sys.stdin)["solves"][0] == "found" else "none")'
}

# The walk takes the seeds in click order: create, place; create, create, place. STEP is the
# seed's offset of the create before the solve.
expect_outcome() {
  local walk=$1 seen=$2 step=$3 wanted
  [ -n "${SEED:-}" ] && [ -n "${LABYRINTH_CLI:-}" ] || return 0
  wanted=$(outcome_of $((SEED + step)) $((SEED + step + 1)))
  [ "$seen" = "$wanted" ] || fail "$walk: the window says '$seen', labyrinth-cli says '$wanted'"
}

first=$(solve_and_look "$work/marked.png" "$work/solved.png" click_at "$window" "${solve[@]}")
echo "clicks: $( [ "$first" = found ] && echo "path drawn" || echo "no solution, message shown")"
expect_outcome clicks "$first" 0
# Solving again gives the same answer and the same picture.
if [ "$first" = found ]; then
  click_at "$window" "${solve[@]}"
  sleep 0.5
  ! find_window labyrinth >/dev/null || fail "solving a solved maze again shows the message"
  grab "$window" "$work/solved-again.png"
  [ "$(changed_pixels "$work/solved.png" "$work/solved-again.png" "$field")" -eq 0 ] ||
    fail "solving twice drew another picture"
else
  again=$(solve_and_look "$work/solved.png" "$work/solved-again.png" click_at "$window" "${solve[@]}")
  [ "$again" = none ] || fail "the second solve found what the first did not"
fi

# The same walk from the keyboard. A click leaves the focus on "Labyrinth Erzeugen"; Space
# draws a maze, Tab goes on to "Start/Zielmarke Setzen", Return places the marks and hands the
# focus to "Labyrinth Lösen", whose keypad Enter solves.
click_at "$window" "${create[@]}"
wait_for_change "$window" "$field" "$work/solved-again.png" "$work/key-start.png" || fail "no maze after a click"
xdotool windowactivate --sync "$window"
press_keys space
wait_for_change "$window" "$field" "$work/key-start.png" "$work/key-maze.png" || fail "Space drew no new maze"
press_keys Tab Return
wait_for_change "$window" "$field" "$work/key-maze.png" "$work/key-marked.png" || fail "Tab, Return placed no marks"
only_darker "$work/key-maze.png" "$work/key-marked.png" || fail "Return did more than place the marks"
keys=$(solve_and_look "$work/key-marked.png" "$work/key-solved.png" press_keys KP_Enter)
echo "keys: $( [ "$keys" = found ] && echo "path drawn" || echo "no solution, message shown")"
expect_outcome keys "$keys" 3

# Ctrl+P asks what the worksheet is to ask, then shows it in the print preview, from which it
# prints; Escape closes the preview.
xdotool windowactivate --sync "$window"
press_keys ctrl+p
dialog=$(wait_for_window Arbeitsblatt 300 "$app") || fail "Ctrl+P opened no worksheet dialog"
xdotool windowactivate --sync "$dialog"
press_keys Return
preview=$(wait_for_window "Arbeitsblatt drucken" 600 "$app") || fail "no print preview after the worksheet dialog"
xdotool windowactivate --sync "$preview"
press_keys Escape
for _ in $(seq 100); do
  find_window "Arbeitsblatt drucken" >/dev/null || break
  sleep 0.1
done
! find_window "Arbeitsblatt drucken" >/dev/null || fail "Escape left the print preview open"
echo "print: worksheet dialog and print preview shown"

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
