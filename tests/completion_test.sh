#!/usr/bin/env bash
# The bash completion of labyrinth-cli, driven as bash drives it: COMP_WORDS and COMP_CWORD
# set, the completion function called, COMPREPLY read. Bash splits "create=5" at "=".
# Usage: completion_test.sh LABYRINTH_CLI
set -euo pipefail
cli=$1
completion=$(cd "$(dirname "$0")/../cli" && pwd)/labyrinth-cli.bash-completion
fail() { echo "FAIL: $*" >&2; exit 1; }

# complete WORD... : what the completion offers for the last word.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _labyrinth_cli
           [ ${#COMPREPLY[@]} -eq 0 ] || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completion" "$@"
}

check() {
  local expected=$1
  shift
  local got
  got=$(complete_words "$@")
  [ "$got" = "$expected" ] || fail "labyrinth-cli ${*:2}: offered '$got', expected '$expected'"
}

# The program is found on the PATH, as bash finds it: sheet is offered where it has the command.
export PATH="$(cd "$(dirname "$cli")" && pwd):$PATH"
if "$cli" sheet --help >/dev/null 2>&1; then sheet="sheet "; else sheet=""; fi
check "--help --version compare find help run ${sheet}stats " labyrinth-cli ""
check "stats " labyrinth-cli st
check "compare find help run ${sheet}stats " labyrinth-cli help ""
# Only the steps that may come next: a maze first, marks once on each new maze, edits on a maze,
# then solving.
check "create create= empty maze= open= perfect perfect= size= walls walls= " labyrinth-cli run ""
check "cost= create create= empty finish= floor= joined joined= maze= open= perfect perfect= place place= size= start= wall= walls walls= " labyrinth-cli run create ""
# size=WxH and walls=P make no maze: the steps after them are a maze's first.
check "create create= empty maze= open= perfect perfect= size= walls walls= " labyrinth-cli run size = 20x20 walls = 30 ""
check "12x12 " labyrinth-cli stats --size 12
check "place place= " labyrinth-cli run create=1 pl
check "clear cost= create create= empty finish= floor= maze= open= perfect perfect= size= solve start= wall= walls walls= " labyrinth-cli run create = 1 place ""
check "clear cost= create create= empty finish= floor= maze= open= perfect perfect= size= solve start= wall= walls walls= " labyrinth-cli run create place solve ""
check "clear " labyrinth-cli run create joined solve cl
check "cost= create create= empty finish= floor= joined joined= maze= open= perfect perfect= place place= size= start= wall= walls walls= " labyrinth-cli run create place solve create=4 ""
# Marks put by hand allow solving as placed ones do.
check "size= solve start= " labyrinth-cli run empty start = 1 : 1 finish = 2 : 2 s
check "start= " labyrinth-cli run empty start = 1 : 1 st
check "" labyrinth-cli run empty start = 1 : ""
check "" labyrinth-cli run create = ""
check "place place= " labyrinth-cli run perfect = 3 pl
check "" labyrinth-cli run empty wall = ""
check "--algorithm --apng --cells --delay --force --gif --help --json --legend --lesson --maze --numbers --step --svg --wave " labyrinth-cli run --
check "--algorithm --help --json --seed --size --threads --walls " labyrinth-cli stats --
check "" labyrinth-cli stats --seed ""
check "" labyrinth-cli find --path ""
check "--flooded --fronts " labyrinth-cli find --path 60..80 --f
check "--threads " labyrinth-cli stats --seed 5 --th
# An option already given is not offered again.
check "--algorithm --help --seed --size --threads --walls " labyrinth-cli stats --json --
check "--delay --force --help --lesson " labyrinth-cli run --json --
check "--cells --delay --force --help --json " labyrinth-cli run --lesson --
check "--delay --force --help " labyrinth-cli run --maze --
check "--algorithm --cells --delay --force --help --legend --numbers --step --wave " labyrinth-cli run --svg --
check "--cells --delay --force --help --legend --numbers --step --wave " labyrinth-cli run --gif a.gif --
check "" labyrinth-cli run --svg --wave --step ""
check "astar " labyrinth-cli run --svg --algorithm as
# The long options offered for each command are those its help lists.
for command in run stats find compare ${sheet}; do
  listed=$("$cli" "$command" --help | grep -oE -- '^  (-h,|-o,)?--[a-z][a-z-]*' | sed 's/^ *\(-h,\|-o,\)\?//' | sort | tr '\n' ' ')
  check "$listed" labyrinth-cli "$command" --
done
if [ -n "$sheet" ]; then
  check "a4 letter " labyrinth-cli sheet --paper ""
  check "expand= fronts= reachable trace wave " labyrinth-cli sheet --task ""
  check "--seed --seeds " labyrinth-cli sheet --see
fi
# A maze file's name after open=.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/first.labyrinth" "$dir/second.labyrinth"
check "$dir/first.labyrinth " labyrinth-cli run open = "$dir/f"
echo "PASS: completion offers the commands, their options and the steps"
