#!/usr/bin/env bash
# A long stats run shows a progress line when standard error is a terminal, and none when it is
# not; the figures on standard output are the same either way. The line fits the terminal,
# shows the speed and the time left, is redrawn about ten times a second at most, and is
# cleared at the end. $1 is labyrinth-cli.
set -euo pipefail
cli=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# script(1) gives the program a terminal of the given width; standard output goes to a file.
on_terminal() {
  local columns=$1 out=$2 began ended
  began=$(date +%s.%N)
  script -qec "stty cols $columns; '$cli' stats --json --seed 3 --threads 1 300000 > '$out'" \
    /dev/null > "$work/terminal-$columns.txt"
  ended=$(date +%s.%N)
  seconds=$(awk -v a="$began" -v b="$ended" 'BEGIN { print b - a }')
}

# The drawn lines: what stands between carriage returns (blanks pad each to the width).
drawn_lines() {
  tr '\r' '\n' < "$1" | grep -v '^$' || true
}

on_terminal 80 "$work/tty.json"
drawn_lines "$work/terminal-80.txt" > "$work/lines-80.txt"
[ -s "$work/lines-80.txt" ] || fail "no progress line on a terminal"
grep -q '^\[#* *\] *[0-9]*% .*mazes/s .*:[0-9][0-9] left *$' "$work/lines-80.txt" ||
  fail "no line with bar, share, speed and time left: $(head -n 3 "$work/lines-80.txt")"
redraws=$(grep -c '[^ ]' "$work/lines-80.txt")
awk -v n="$redraws" -v s="$seconds" 'BEGIN { exit !(n <= 11 * s + 2) }' ||
  fail "$redraws redraws in $seconds s: more than about ten a second"
# The last thing on the terminal blanks the line out: no bar is left standing.
tail -n 1 "$work/lines-80.txt" | grep -q '^ *$' || fail "the progress line is not cleared at the end"

on_terminal 30 "$work/narrow.json"
drawn_lines "$work/terminal-30.txt" > "$work/lines-30.txt"
[ -s "$work/lines-30.txt" ] || fail "no progress line on a narrow terminal"
longest=$(awk '{ if (length($0) > max) max = length($0) } END { print max }' "$work/lines-30.txt")
[ "$longest" -lt 30 ] || fail "a progress line of $longest columns on a 30-column terminal"
# Where the bar and the speed do not fit, the share done and the time left still do.
grep -q '^ *[0-9]*%  .*:[0-9][0-9] left *$' "$work/lines-30.txt" ||
  fail "no time left on a 30-column terminal: $(head -n 3 "$work/lines-30.txt")"

"$cli" stats --json --seed 3 --threads 1 300000 > "$work/plain.json" 2> "$work/plain.err"
[ ! -s "$work/plain.err" ] || fail "progress shown although standard error is not a terminal"
figures() { grep -v -E '"(seconds|mazes_per_second)"' "$1"; }
[ "$(figures "$work/tty.json")" = "$(figures "$work/plain.json")" ] || fail "figures differ"
echo "PASS: progress line on a terminal only, $redraws redraws in $seconds s, fits 30 columns"
