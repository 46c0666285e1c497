#!/usr/bin/env bash
# A stats run stopped by a signal: on a terminal (script(1)) Ctrl-C's SIGINT clears the progress
# line, says how far the run got and ends with status 130; SIGTERM ends it with 143. A run too
# long to wait for shows its time left in days. The default number of threads is the CPUs the
# process may run on. $1 is labyrinth-cli.
set -euo pipefail
cli=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
count=1000000000000
# The processes this test starts, by their ids; whatever happens, none is left running.
started=()
trap 'for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# Waits until the run started on the terminal has written its process id (the shell there
# replaces itself with the program, keeping its id), and prints it.
running_stats() {
  for _ in $(seq 100); do
    if [ -s "$work/pid" ]; then
      cat "$work/pid"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

script -qec "stty cols 80; echo \$\$ > '$work/pid'; exec '$cli' stats --seed 9 --threads 2 $count > '$work/out'" \
  "$work/terminal" > /dev/null &
session=$!
started+=("$session")
pid=$(running_stats) || fail "the run did not start"
started+=("$pid")
sleep 1.5 # long enough for the progress line to be drawn
kill -INT "$pid"
status=0
wait "$session" || status=$?
[ "$status" -eq 130 ] || fail "status after SIGINT is $status, not 130"
[ ! -s "$work/out" ] || fail "an interrupted run printed figures"
screen=$(tr -d '\n' < "$work/terminal")
grep -q 'd [0-9][0-9]:[0-9][0-9]:[0-9][0-9] left' <<<"$screen" ||
  fail "time left is not shown in days: $(tr '\r' '\n' < "$work/terminal" | grep left | head -1)"
# The last redraw before the message is the cleared line: blanks only. (script(1) may add a
# line of its own at the end.)
last=$(tr '\r' '\n' < "$work/terminal" | grep -v -e '^$' -e '^Script ' | tail -n 2)
cleared=$(head -n 1 <<<"$last")
message=$(tail -n 1 <<<"$last")
[ -z "${cleared// /}" ] || fail "progress line not cleared: '$cleared'"
[[ $message =~ ^labyrinth-cli:\ interrupted\ after\ ([0-9]+)\ of\ $count\ mazes$ ]] ||
  fail "message is '$message'"
[ "${BASH_REMATCH[1]}" -gt 0 ] || fail "no maze counted before the interruption"

# Runs the tool in the background, its standard error into ERRORS, sends it SIGNAL after SECONDS
# and sets $status to the status it ended with. Usage: stopped SECONDS SIGNAL ERRORS ARGUMENT...
stopped() {
  local seconds=$1 signal=$2 errors=$3 pid
  shift 3
  "$cli" "$@" > /dev/null 2> "$errors" &
  pid=$!
  started+=("$pid")
  sleep "$seconds"
  kill "-$signal" "$pid"
  status=0
  wait "$pid" || status=$?
}

stopped 0.5 TERM "$work/term.err" stats --seed 9 $count
[ "$status" -eq 143 ] || fail "status after SIGTERM is $status, not 143"
grep -q "^labyrinth-cli: interrupted after [0-9]* of $count mazes$" "$work/term.err" ||
  fail "after SIGTERM: $(cat "$work/term.err")"

# A sheet is stopped as well, between its mazes or its pages, and writes nothing.
if "$cli" help sheet > /dev/null 2>&1; then
  stopped 1 INT "$work/sheet.err" sheet -o "$work/sheet.pdf" --seeds "$(seq -s, 1 2 1000)"
  [ "$status" -eq 130 ] || fail "sheet: status after SIGINT is $status, not 130"
  grep -q "^labyrinth-cli: interrupted after [0-9]* of 500 mazes" "$work/sheet.err" ||
    fail "sheet after SIGINT: $(cat "$work/sheet.err")"
  [ -z "$(ls -A "$work" | grep -v -e '^pid$' -e '^out$' -e '^terminal$' -e '^term.err$' -e '^sheet.err$')" ] ||
    fail "an interrupted sheet left files: $(ls -A "$work")"
fi

threads=$(taskset -c 0 "$cli" stats --json --seed 1 10 | sed -n 's/.*"threads": \([0-9]*\).*/\1/p')
[ "$threads" = 1 ] || fail "on one allowed CPU the default is $threads threads, not 1"
echo "PASS: SIGINT on a terminal and SIGTERM stop stats with 130 and 143, SIGINT stops a sheet; threads follow affinity"
