#!/usr/bin/env bash
# Takes a screenshot of the real program under Xvfb, clicked until a maze is solved (seeded, so
# that the picture is the same each time it is taken):
# docs/screenshot.png of build/labyrinth, or with --windows docs/screenshot-windows.png of
# build-windows/labyrinth.exe under Wine; with --wave docs/screenshot-wave.png of build/labyrinth
# showing the solve's wave at its last front; with --lesson docs/screenshot-lesson.png of the
# lesson window ("Schritt für Schritt…") at a step of the trace back.
# Usage: scripts/screenshot.sh [--windows | --wave | --lesson]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=common.sh
source "$root/scripts/common.sh"
# The lesson window is large: it gets a screen to match.
[ "${1:-}" != --lesson ] || export XVFB_SCREEN=${XVFB_SCREEN:-1600x1000x24}
on_xvfb "$0" "$@"
# shellcheck source=x11-session.sh
source "$root/scripts/x11-session.sh"
# The program as started before: settings of its own, the first start's hint shown already.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/Labyrinth"
printf '[General]\nhintShown=true\n' > "$settings/Labyrinth/Labyrinth.conf"
export XDG_CONFIG_HOME=$settings

if [ "${1:-}" = --windows ]; then
  output=$root/docs/screenshot-windows.png
  export WINEPREFIX=$root/build-windows/wineprefix WINEDEBUG=-all
  "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
  program=("$wine" "$root/build-windows/labyrinth.exe" --seed 3)
elif [ "${1:-}" = --wave ]; then
  output=$root/docs/screenshot-wave.png
  program=("$root/build/labyrinth" --seed 3)
elif [ "${1:-}" = --lesson ]; then
  output=$root/docs/screenshot-lesson.png
  program=("$root/build/labyrinth" --seed 3)
else
  output=$root/docs/screenshot.png
  program=("$root/build/labyrinth" --seed 3)
fi

work=$(mktemp -d)
start_window_manager
"${program[@]}" &
app=$!
trap 'kill "$app" "$WM_PID" 2>/dev/null || true; rm -rf "$work" "$settings"' EXIT
window=$(wait_for_window Labyrinth 900 "$app")
sleep 0.5

field=502x502+9+9
for attempt in $(seq 30); do
  click_at "$window" 128 534   # Labyrinth Erzeugen
  sleep 0.3
  click_at "$window" 384 534   # Start/Zielmarke Setzen
  sleep 0.5
  grab "$window" "$work/marked.png"
  click_at "$window" 256 574   # Labyrinth Lösen
  # Either the message box comes (no way: try the next maze), or the path is drawn.
  for _ in $(seq 50); do
    sleep 0.1
    if box=$(find_window labyrinth); then
      xdotool windowactivate --sync "$box"
      press_keys Return
      sleep 0.5
      continue 2
    fi
    grab "$window" "$work/now.png"
    [ "$(changed_pixels "$work/marked.png" "$work/now.png" "$field")" -gt 0 ] && break
  done
  sleep 0.3
  if [ "${1:-}" = --wave ]; then
    # The field's menu from the keyboard, its first entry "Welle zeigen"; the wave plays at 20
    # fronts a second and then stays at its last front.
    press_keys shift+F10
    sleep 0.5
    press_keys Down Return
    sleep 9
  elif [ "${1:-}" = --lesson ]; then
    # The menu's second entry opens the lesson, paused at its first step; End, then back into
    # the trace.
    press_keys shift+F10
    sleep 0.5
    press_keys Down Down Return
    lesson=$(wait_for_window "Schritt für Schritt – Labyrinth" 100 "$app")
    xdotool windowsize --sync "$lesson" 1400 860
    xdotool windowactivate --sync "$lesson"
    sleep 0.5
    press_keys End Left Left Left Left Left Left Left Left Left Left Left Left
    sleep 0.5
    window=$lesson
  fi
  # The whole window as a person sees it, frame and title bar included.
  frame=$(xwininfo -id "$window" -children | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  grab "${frame:-$window}" "$output"
  echo "${output#"$root"/} taken after $attempt maze(s)"
  exit 0
done
echo "no solvable maze in 30 tries" >&2
exit 1
