#!/usr/bin/env bash
# A long stats run shows a progress bar when standard error is a terminal, and none when it is
# not; the figures on standard output are the same either way. $1 is labyrinth-cli.
set -euo pipefail
cli=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# script(1) gives the program a terminal; its standard output goes to a file of its own.
script -qec "'$cli' stats --json --seed 3 200000 > '$work/tty.json'" /dev/null > "$work/terminal.txt"
grep -q '100%' "$work/terminal.txt" || fail "no progress bar on a terminal"
grep -q '\[####' "$work/terminal.txt" || fail "the progress bar does not fill"

"$cli" stats --json --seed 3 200000 > "$work/plain.json" 2> "$work/plain.err"
[ ! -s "$work/plain.err" ] || fail "progress shown although standard error is not a terminal"
figures() { grep -v -E '"(seconds|mazes_per_second)"' "$1"; }
[ "$(figures "$work/tty.json")" = "$(figures "$work/plain.json")" ] || fail "figures differ"
echo "PASS: progress bar on a terminal only"
