#!/usr/bin/env bash
# Helpers for driving the real Labyrinth window on an X display (Xvfb) the way a person does:
# a window manager for the close box, xdotool for the mouse and keys, ImageMagick for pictures.
# Sourced by the end-to-end test and the screenshot script; they run inside xvfb-session.sh.

# Starts openbox so that closing a window goes through the window manager, as with a close box.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "window manager did not start" >&2
  return 1
}

# Prints the id of a visible window with exactly this title (xdotool's own search ignores case,
# and the message box is titled "labyrinth" beside the window "Labyrinth").
find_window() {
  local title=$1 id
  for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Waits for such a window (ten seconds, or $2 tenths of a second) and prints its id; with a
# process id as $3, gives up as soon as that process has ended.
wait_for_window() {
  for _ in $(seq "${2:-100}"); do
    find_window "$1" && return 0
    [ -z "${3:-}" ] || kill -0 "$3" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The window's client area on the screen: "X Y WIDTH HEIGHT".
client_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2}
    END {print x, y, w, h}'
}

# Clicks at a point given in the window's client coordinates.
click_at() {
  local id=$1 cx=$2 cy=$3 x y
  read -r x y _ _ < <(client_geometry "$id")
  x=$((x + cx)) y=$((y + cy))
  # --sync waits for the pointer to move, and waits in vain when it is there already.
  if [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd' ')" != "$x $y" ]; then
    xdotool mousemove --sync "$x" "$y"
  fi
  xdotool click 1
}

# Presses keys one after another as a person does, each held for a tenth of a second. A tap
# that xdotool releases at once can reach a window that is just closing: the message box takes
# the press of Return and closes, and under Wine its release is lost with it, so Qt takes the
# next Return as the same key held down (auto-repeat), which buttons ignore.
press_keys() {
  local key
  for key in "$@"; do
    xdotool keydown --clearmodifiers "$key" sleep 0.1 keyup --clearmodifiers "$key" sleep 0.05
  done
}

# Saves the window's client area as a picture.
grab() {
  import -window "$1" "$2"
}

# Fraction of dark pixels in a region "WxH+X+Y" of a picture: text and walls are dark.
dark_share() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:mean]' info:
}

# How many pixels of a region differ between two pictures.
changed_pixels() {
  local a b
  a=$(mktemp --suffix=.png) b=$(mktemp --suffix=.png)
  convert "$1" -crop "$3" +repage "$a"
  convert "$2" -crop "$3" +repage "$b"
  compare -metric AE "$a" "$b" null: 2>&1 || true
  rm -f "$a" "$b"
}

# Waits (five seconds at most) until a region of the window differs from a picture, and saves
# the new picture. Usage: wait_for_change WINDOW REGION BEFORE AFTER
wait_for_change() {
  local id=$1 region=$2 before=$3 after=$4
  for _ in $(seq 50); do
    grab "$id" "$after"
    [ "$(changed_pixels "$before" "$after" "$region")" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# Milliseconds from starting a program to its window titled TITLE on the screen with something
# painted in it (the picture is no longer one colour); then the window is closed.
# Usage: start_to_painted_ms TITLE COMMAND [ARGUMENT...]
start_to_painted_ms() {
  local title=$1 began window app
  shift
  began=$(date +%s%N)
  "$@" &
  app=$!
  until window=$(find_window "$title"); do
    kill -0 "$app" 2>/dev/null || { echo "$* ended without a window" >&2; return 1; }
    sleep 0.01
  done
  until [ "$(import -window "$window" -format '%[fx:standard_deviation > 0]' info: 2>/dev/null)" = 1 ]; do
    sleep 0.01
  done
  echo $((($(date +%s%N) - began) / 1000000))
  wmctrl -i -c "$window"
  wait "$app" || true
}

# The median of the numbers on standard input, one a line.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
