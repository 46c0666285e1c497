#!/usr/bin/env bash
# labyrinth-cli cross-built for Windows and run under Wine prints what the native build prints
# for the same seeds, and ends with the same statuses.
# Usage: windows_test.sh WINDOWS_CLI_EXE NATIVE_CLI   (WINEPREFIX set by the caller)
set -euo pipefail
exe=$1
native=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scripts/common.sh
source "$here/../scripts/common.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
windows() { "$wine" "$exe" "$@" | tr -d '\r'; }

compare() {
  local native_out windows_out
  native_out=$("$native" "$@")
  windows_out=$(windows "$@")
  [ "$native_out" = "$windows_out" ] || fail "labyrinth-cli $* prints something else on Windows"
  echo "same output: labyrinth-cli $*"
}
compare run --json create=5 place=6 solve
compare run --json create=4294967295 place=0 solve solve create=17 place=18 solve
compare run create=1 place=2 solve create=3 place=4 solve
compare run --svg create=7 place=8 solve

# Timings differ, the figures must not.
figures() { grep -v -E '"(seconds|mazes_per_second|threads)"'; }
native_stats=$("$native" stats --json --seed 99 5000 | figures)
windows_stats=$(windows stats --json --seed 99 5000 | figures)
[ "$native_stats" = "$windows_stats" ] || fail "stats figures differ on Windows"
echo "same figures: labyrinth-cli stats --seed 99 5000"

status=0
windows run jump >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "bad input ends with status $status on Windows, not 2"
echo "PASS: the Windows build behaves as the native one"
