#!/usr/bin/env bash
# Memory stays flat over a long run: the peak resident memory of `stats 2000000` is within
# 1 MiB of that of `stats 20000`. $1 is labyrinth-cli.
set -euo pipefail
cli=$1
peak_kib() { # COUNT: peak resident memory of a stats run, in KiB
  local out
  out=$(mktemp)
  /usr/bin/time -f %M -o "$out" "$cli" stats --seed 7 "$1" >/dev/null
  tail -n 1 "$out"
  rm -f "$out"
}
short=$(peak_kib 20000)
long=$(peak_kib 2000000)
echo "peak resident memory: 20000 mazes ${short} KiB, 2000000 mazes ${long} KiB"
if [ $((long - short)) -gt 1024 ]; then
  echo "FAIL: memory grew by $((long - short)) KiB over the long run" >&2
  exit 1
fi
echo "PASS: memory stays flat"
