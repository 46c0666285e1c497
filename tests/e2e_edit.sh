#!/usr/bin/env bash
# A maze of one's own in the built program, in a real X session, by xdotool as a person does
# it: the window opens a maze file given on its command line, "Bearbeiten" is chosen from the
# field's menu, a wall is drawn by dragging the mouse along a row, the start is dragged to a
# floor cell, a cell is edited from the keyboard (Tab to the field, arrows, Space) and an edit
# undone with Ctrl+Z, and the maze is saved through the file dialog. The saved file must be
# what labyrinth-cli makes of the same edits, byte for byte.
# Run inside scripts/xvfb-session.sh. Usage: e2e_edit.sh LABYRINTH LABYRINTH_CLI
set -euo pipefail
labyrinth=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scripts/x11-session.sh
source "$here/../scripts/x11-session.sh"
work=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; kill "$WM_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

field=502x502+9+9
# The centre of cell ROW COL in client coordinates: cells of 10 pixels from (10, 10).
cell_x() { echo $((15 + 10 * $1)); }
cell_y() { echo $((15 + 10 * $1)); }

"$cli" run --maze create=5 place=6 > "$work/mine.labyrinth"
# Where the start is, and a floor cell further down to carry it to.
read -r start_row start_col to_row to_col < <("$cli" run --json open="$work/mine.labyrinth" |
  /usr/bin/python3 -c '
import json, sys
maze = json.load(sys.stdin)
floor = next((r, c) for r in range(30, 48) for c in range(1, 49) if maze["cells"][r][c] == "")
print(*maze["start"], *floor)')

start_window_manager
"$labyrinth" "$work/mine.labyrinth" &
app=$!
# The window is titled after the file it holds.
window=$(wait_for_window "mine.labyrinth – Labyrinth" 300 "$app") ||
  fail "no window titled mine.labyrinth – Labyrinth"
read -r left top _ _ < <(client_geometry "$window")
xdotool windowactivate --sync "$window"

pointer_to() { xdotool mousemove --sync $((left + $(cell_x "$2"))) $((top + $(cell_y "$1"))); }
field_menu() {
  pointer_to 25 25
  xdotool click 3
  sleep 0.5
}

# The file's maze is on the field.
for _ in $(seq 50); do
  grab "$window" "$work/opened.png"
  awk -v s="$(dark_share "$work/opened.png" "$field")" 'BEGIN {exit !(s > 0.05)}' && break
  sleep 0.1
done
awk -v s="$(dark_share "$work/opened.png" "$field")" 'BEGIN {exit !(s > 0.05)}' ||
  fail "the maze file given on the command line did not open"

# "Bearbeiten": the fifth entry that can be chosen (the view, the lesson, the animation and "Weg
# löschen" wait for a solve): after "Vergleichen…" (the file has both marks), "Bild speichern…",
# "Schritte kopieren" and "Start und Ziel verbunden".
field_menu
press_keys Down Down Down Down Down Return
wait_for_change "$window" "$field" "$work/opened.png" "$work/editing.png" ||
  fail "edit mode did not show the blank cells"

# A wall along row 1 from column 3 to 10, by one drag.
pointer_to 1 3
xdotool mousedown 1
for col in $(seq 4 10); do
  pointer_to 1 "$col"
done
xdotool mouseup 1
wait_for_change "$window" "$field" "$work/editing.png" "$work/drawn.png" || fail "the drag drew nothing"
for col in $(seq 3 10); do
  share=$(dark_share "$work/drawn.png" "10x10+$((10 + 10 * col))+20")
  awk -v s="$share" 'BEGIN {exit !(s > 0.05)}' || fail "no wall at row 1, column $col after the drag"
done

# The start carried to floor further down.
pointer_to "$start_row" "$start_col"
xdotool mousedown 1
pointer_to $(((start_row + to_row) / 2)) $(((start_col + to_col) / 2))
pointer_to "$to_row" "$to_col"
xdotool mouseup 1
wait_for_change "$window" "$field" "$work/drawn.png" "$work/carried.png" || fail "the start did not move"

# From the keyboard: Tab until the field has the focus (its cursor rings cell 0, 0), then
# down one and right three to 1,3: Space makes it floor; right to 1,4, Space, and Ctrl+Z
# takes that back.
for _ in 1 2 3 4 5; do
  press_keys Tab
  sleep 0.2
  grab "$window" "$work/tab.png"
  [ "$(changed_pixels "$work/carried.png" "$work/tab.png" 10x10+10+10)" -gt 0 ] && break
done
[ "$(changed_pixels "$work/carried.png" "$work/tab.png" 10x10+10+10)" -gt 0 ] ||
  fail "Tab never reached the field"
press_keys Down Right Right Right space Right space ctrl+z
sleep 0.5

# Edited, the title marks the changes.
title=$(xdotool getwindowname "$window")
[ "$title" = "mine.labyrinth* – Labyrinth" ] || fail "the title does not mark the edits: $title"

# Saved through "Speichern unter…", the entry above the worksheets' two, which come before the
# three at the end of the menu (the menu bar, the handbook and the About box), a name typed in.
field_menu
press_keys Up Up Up Up Up Up Return
dialog=$(wait_for_window "Labyrinth speichern" 100 "$app") || fail "no save dialog"
xdotool windowactivate --sync "$dialog"
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --clearmodifiers --delay 30 "$work/saved.labyrinth"
press_keys Return
for _ in $(seq 50); do
  [ -s "$work/saved.labyrinth" ] && break
  sleep 0.1
done
[ -s "$work/saved.labyrinth" ] || fail "nothing was saved"
wait_for_window "saved.labyrinth – Labyrinth" 50 "$app" > /dev/null ||
  fail "the title does not name the file saved, without a mark of changes"

walls=()
for col in $(seq 3 10); do walls+=("wall=1:$col"); done
"$cli" run --maze open="$work/mine.labyrinth" "${walls[@]}" "start=$to_row:$to_col" floor=1:3 \
  > "$work/wanted.labyrinth"
cmp -s "$work/saved.labyrinth" "$work/wanted.labyrinth" ||
  fail "the saved maze is not what labyrinth-cli makes of the same edits: $(diff "$work/wanted.labyrinth" "$work/saved.labyrinth" | head -5 | tr '\n' ' ')"
echo "PASS: a drag drew a wall, the start was carried, the keys edited and undid, the file saved as labyrinth-cli writes it"
