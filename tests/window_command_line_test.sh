#!/usr/bin/env bash
# The window program's own command line: help and version without a display, one line and
# status 2 for what it does not know, one line and status 1 (no abort) without a display, and
# Qt's own options still taken. $1 is labyrinth.
set -euo pipefail
labyrinth=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime # Qt warns about a missing one on stderr
mkdir -m 700 "$XDG_RUNTIME_DIR"

# run EXPECTED_STATUS ARGUMENT...: runs it without a display; stdout and stderr land in files.
run() {
  local expected=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$labyrinth" "$@" \
    > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "labyrinth $*: status $status, not $expected ($(cat "$work/err"))"
}
one_line() { # WANTED: stderr is exactly one line that starts "labyrinth: " and holds WANTED
  [ "$(wc -l < "$work/err")" -eq 1 ] && grep -q "^labyrinth: .*$1" "$work/err" ||
    fail "stderr is '$(cat "$work/err")', wanted one line with '$1'"
}

for asked in --help -h; do
  run 0 "$asked"
  grep -q '^Usage: labyrinth \[--seed N\]' "$work/out" || fail "$asked: $(head -1 "$work/out")"
  grep -q -- '--version' "$work/out" && [ ! -s "$work/err" ] || fail "$asked: help incomplete"
done
run 0 --version
[ "$(sed -n 1p "$work/out")" = "labyrinth $2" ] || fail "version line is '$(sed -n 1p "$work/out")'"
sed -n 2p "$work/out" | grep -q '^License MIT' || fail "no licence line"

run 1
one_line "cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set); labyrinth-cli runs without one"
# A display that is set but cannot be reached: Qt's reason, status 1, no abort and no core.
status=0
DISPLAY=:93 "$labyrinth" > /dev/null 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "unreachable display: status $status, not 1"
one_line "cannot open a display: .*:93"

for args in "--no-such-option" "stray-argument" "--seed" "--seed x" "--seed 4294967296" "--seed -1"; do
  # shellcheck disable=SC2086
  run 2 -platform offscreen $args
  one_line "."
done

# Qt's options go to Qt: the window opens offscreen and keeps running until it is ended.
env -u DISPLAY "$labyrinth" -platform offscreen --seed 7 2> "$work/err" &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || fail "with -platform offscreen --seed 7 the program ended: $(cat "$work/err")"
kill "$app"
wait "$app" 2>/dev/null || true
echo "PASS: help, version, bad options, no display and Qt's options as a user expects"
