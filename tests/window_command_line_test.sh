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

# Help that cannot be written is a failure said in one line, never a silent status 1.
status=0
"$labyrinth" --help > /dev/full 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "--help > /dev/full: status $status, not 1"
one_line "cannot write output: No space left on device"

run 1
one_line "cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set); labyrinth-cli runs without one"
# A Wayland display that is gone: what its library prints itself is held back, and the one
# line is all that is said.
status=0
env -u DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM WAYLAND_DISPLAY=labyrinth-test-gone \
  "$labyrinth" > /dev/null 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "stale WAYLAND_DISPLAY: status $status, not 1"
one_line "cannot open a display"
# A display name holding a control character is echoed escaped.
status=0
DISPLAY=$':93\e[31m' "$labyrinth" > /dev/null 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "DISPLAY with ESC: status $status, not 1"
one_line 'cannot open a display: .*:93\\x1b\[31m'
# A display that is set but cannot be reached: Qt's reason, status 1, no abort and no core.
status=0
DISPLAY=:93 "$labyrinth" > /dev/null 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "unreachable display: status $status, not 1"
one_line "cannot open a display: .*:93"

# What the program does not know is said in one line of the same form, and status 2, before any
# display is looked for: with none, and with one (Qt's offscreen platform).
see="(see 'labyrinth --help')"
big=$work/big.qss
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' ' ' > "$big"
while IFS='|' read -r args said; do
  args=${args//@BIG@/$big} said=${said//@BIG@/$big}
  for platform in "" "-platform offscreen"; do
    # shellcheck disable=SC2086
    run 2 $platform $args
    [ "$(cat "$work/err")" = "labyrinth: $said $see" ] ||
      fail "labyrinth $platform $args: stderr is '$(cat "$work/err")', wanted 'labyrinth: $said $see'"
  done
done <<'EOF'
--no-such-option|unknown option --no-such-option
-bogus 5|unknown option -bogus
one.labyrinth two.labyrinth|unexpected argument 'two.labyrinth'
--seed|option --seed needs a value
--seed x|'x' is not a seed (a number from 0 to 4294967295)
--seed 4294967296|'4294967296' is not a seed (a number from 0 to 4294967295)
--seed -1|'-1' is not a seed (a number from 0 to 4294967295)
--seed=|'' is not a seed (a number from 0 to 4294967295)
--seed 1 --seed 2|option --seed is given more than once
-seed 1 --seed=1|option --seed is given more than once
--size 4x4|'4x4' is not a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)
--size 51x10|'51x10' is not a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)
--size 20|'20' is not a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)
--size=20x20x2|'20x20x2' is not a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)
--size|option --size needs a value
--size 8x8 --size 12x12|option --size is given more than once
--walls 61|'61' is not a wall share (0 to 60 percent)
--walls -1|'-1' is not a wall share (0 to 60 percent)
--walls abc|'abc' is not a wall share (0 to 60 percent)
--version stray|unexpected argument 'stray'
--help --bogus|unknown option --bogus
-h --seed|option --seed needs a value
-stylesheet /dev/zero|style sheet '/dev/zero' is not a plain file
-stylesheet=/labyrinth-no-such.qss|style sheet '/labyrinth-no-such.qss' does not exist
-stylesheet @BIG@|style sheet '@BIG@' is larger than 1 MiB
--version --seed x|'x' is not a seed (a number from 0 to 4294967295)
--help -stylesheet /dev/zero|style sheet '/dev/zero' is not a plain file
-visual 99999|option -visual is not taken: Qt crashes on a visual the display does not have
--visual=33|option --visual is not taken: Qt crashes on a visual the display does not have
--lesson --empty|a maze file, --lesson, --empty and --handbook each start the window another way: give one of them
--handbook mine.labyrinth|a maze file, --lesson, --empty and --handbook each start the window another way: give one of them
EOF
# Typed controls are echoed escaped, the bidirectional ones too, and so is what cannot be seen
# a zero-width space, a line separator, a byte order mark.
while IFS='|' read -r typed shown; do
  run 2 --seed "$(printf "$typed")"
  [ "$(cat "$work/err")" = "labyrinth: '$shown' is not a seed (a number from 0 to 4294967295) $see" ] ||
    fail "'$typed' echoed as '$(cat "$work/err")'"
done <<'EOF'
\u202e1\033|\u202e1\x1b
1\u200b2|1\u200b2
1\u2028|1\u2028
\ufeff7|\ufeff7
EOF

# Qt's options go to Qt: the window opens offscreen and keeps running until it is ended.
env -u DISPLAY "$labyrinth" -platform offscreen --seed 7 2> "$work/err" &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || fail "with -platform offscreen --seed 7 the program ended: $(cat "$work/err")"
kill "$app"
wait "$app" 2>/dev/null || true
# starts LINE_WANTED ARGUMENT...: the window starts offscreen with its settings in $work/config
# and keeps running; its stderr then holds only LINE_WANTED (or nothing, where it is empty).
starts() {
  local wanted=$1
  shift
  XDG_CONFIG_HOME=$work/config env -u DISPLAY "$labyrinth" -platform offscreen "$@" 2> "$work/err" &
  local app=$!
  sleep 2
  kill -0 "$app" 2>/dev/null || fail "labyrinth $* ended: $(cat "$work/err")"
  kill "$app"
  wait "$app" 2>/dev/null || true
  local said
  said=$(grep -v 'This plugin does not support' "$work/err" || true)
  [ "$said" = "$wanted" ] || fail "labyrinth $*: stderr is '$said', wanted '$wanted'"
}
settings=$work/config/Labyrinth/Labyrinth.conf
# The first start shows its hint and notes that; the note is the only setting written, once.
starts ""
grep -qx 'hintShown=true' "$settings" || fail "the first start did not note its hint: $(cat "$settings")"
before=$(stat -c %Y.%s "$settings")
sleep 1
starts ""
[ "$(stat -c %Y.%s "$settings")" = "$before" ] || fail "a later start wrote the settings again"
# --menu takes no value: given one, it is left out, said once, and the window starts.
starts "labyrinth: option --menu takes no value: '--menu=1' is left out" --menu=1
starts "" --menu
# The launcher's entries start it their own ways.
for way in --lesson --empty --handbook; do starts "" "$way"; done
# A size and a wall share of its own, alone and with the lesson.
starts "" --size 12x12 --walls 20
starts "" --size 20x8 --lesson
# A setting that is neither true nor false is said once, and the program starts as without it.
printf '[General]\nhintShown=vielleicht\nmenuBar=7\n' > "$settings"
starts "labyrinth: settings left out: menuBar in $settings is neither true nor false"
grep -qx 'hintShown=true' "$settings" || fail "the hint was not shown as on a first start"
echo "PASS: help, version, bad options, no display, Qt's options and the settings as a user expects"
