#!/usr/bin/env bash
# The logic and labyrinth-cli cross-built for Windows with mingw-w64 and run under Wine: the
# logic tests pass there, and the tool prints what the native build prints for the same seeds.
# Usage: windows_test.sh SOURCE_DIR BUILD_DIR NATIVE_CLI
set -euo pipefail
source_dir=$1
build=$2
native=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source_dir" -B "$build" -G Ninja --toolchain "$source_dir/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DLABYRINTH_BUILD_UI=OFF -DLABYRINTH_BUILD_BENCH=OFF \
  -DLABYRINTH_WERROR=ON >/dev/null
cmake --build "$build" --target maze-tests labyrinth-cli

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
windows() { "$wine" "$build/$1.exe" "${@:2}" | tr -d '\r'; }

windows maze-tests --gtest_brief=1 || fail "the logic tests fail on Windows"

compare() {
  local native_out windows_out
  native_out=$("$native" "$@")
  windows_out=$(windows labyrinth-cli "$@")
  [ "$native_out" = "$windows_out" ] || fail "labyrinth-cli $* prints something else on Windows"
  echo "same output: labyrinth-cli $*"
}
compare run --json create=5 place=6 solve
compare run --json create=4294967295 place=0 solve solve create=17 place=18 solve
compare run create=1 place=2 solve create=3 place=4 solve

# Timings differ, the figures must not.
figures() { grep -v -E '"(seconds|mazes_per_second|threads)"'; }
native_stats=$("$native" stats --json --seed 99 5000 | figures)
windows_stats=$(windows labyrinth-cli stats --json --seed 99 5000 | figures)
[ "$native_stats" = "$windows_stats" ] || fail "stats figures differ on Windows"
echo "same figures: labyrinth-cli stats --seed 99 5000"

status=0
windows labyrinth-cli run jump >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "bad input ends with status $status on Windows, not 2"
echo "PASS: the Windows build behaves as the native one"
