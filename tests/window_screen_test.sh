#!/usr/bin/env bash
# The real window on a real X screen with a window manager: its frame opens at the designed
# place (259, 71) where the whole frame fits the screen, and otherwise moved the least that makes
# it fit, or to the top or left edge where the screen is smaller than the frame; and the window
# hands the desktop every size of its icon. Runs inside xvfb-session.sh, whose screen size
# (XVFB_SCREEN) is the case. Usage: window_screen_test.sh LABYRINTH
set -euo pipefail
labyrinth=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scripts/x11-session.sh
source "$here/../scripts/x11-session.sh"
fail() { echo "FAIL: $*" >&2; cat "$work/err" >&2; exit 1; }
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'kill "${app:-}" "${WM_PID:-}" 2>/dev/null; rm -rf "$work"' EXIT

start_window_manager
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
"$labyrinth" --seed 3 2> "$work/err" &
app=$!
id=$(wait_for_window Labyrinth 100 "$app") || fail "no window: $(cat "$work/err")"

# The frame: the client area widened by the window manager's extents (left, right, top, bottom).
frame() {
  local x y w h left right top bottom
  read -r x y w h < <(client_geometry "$id")
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | grep -oE '[0-9]+' | paste -sd' ')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# The window manager frames the window, then the program fits the frame: wait until it rests.
last=""
for _ in $(seq 30); do
  sleep 0.2
  now=$(frame)
  [ "$now" = "$last" ] && break
  last=$now
done
read -r fx fy fw fh <<< "$now"
# Scaled up (QT_SCALE_FACTOR, for low vision), the window is made as small as the screen holds,
# so that all of it, "Labyrinth Lösen" at its foot, is in sight.
if [ -n "${QT_SCALE_FACTOR:-}" ]; then
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_width" ] &&
    [ $((fy + fh)) -le "$screen_height" ] ||
    fail "scaled by $QT_SCALE_FACTOR, the ${fw}x$fh frame at $fx,$fy leaves the ${screen_width}x$screen_height screen"
  echo "PASS: scaled by $QT_SCALE_FACTOR, the ${fw}x$fh frame at $fx,$fy lies on the ${screen_width}x$screen_height screen"
  exit 0
fi

# Where the frame belongs, worked out for the screen: the designed place, moved in just enough.
wanted() { # START LENGTH SCREEN
  if [ "$2" -ge "$3" ]; then echo 0
  elif [ $(($1 + $2)) -gt "$3" ]; then echo $(($3 - $2))
  else echo "$1"; fi
}
want_x=$(wanted 259 "$fw" "$screen_width")
want_y=$(wanted 71 "$fh" "$screen_height")
[ "$fx $fy" = "$want_x $want_y" ] ||
  fail "frame ${fw}x$fh at $fx,$fy on a ${screen_width}x$screen_height screen, wanted $want_x,$want_y"
fits=yes
[ $((259 + fw)) -le "$screen_width" ] && [ $((71 + fh)) -le "$screen_height" ] || fits=no

# The icon: _NET_WM_ICON holds one image of each size the resources carry (xprop reads only the
# property's first part unless told otherwise).
sizes=$(xprop -len 100000000 -id "$id" _NET_WM_ICON | grep -oE 'Icon \([0-9]+ x [0-9]+\)' |
  grep -oE '[0-9]+ x' | grep -oE '[0-9]+' | sort -n | paste -sd' ')
[ "$sizes" = "$(cat "$here/../ui/icons/sizes")" ] || fail "window icon sizes '$sizes', wanted '$(cat "$here/../ui/icons/sizes")'"
echo "PASS: on ${screen_width}x$screen_height the ${fw}x$fh frame is at $fx,$fy (fits at the designed place: $fits); icon sizes $sizes"
