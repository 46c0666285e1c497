#!/usr/bin/env bash
# The man pages render without a groff warning, and labyrinth-cli(1) names exactly the
# commands and options that `labyrinth-cli --help` and each command's --help list.
# Usage: man_pages_test.sh LABYRINTH_CLI
set -euo pipefail
cli=$1
pages=$(cd "$(dirname "$0")/../docs/man" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

for page in "$pages/labyrinth.1" "$pages/labyrinth-cli.1"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page") renders with warnings: $warnings"
done

# Options: every --word the help texts and the page's source name before its examples (the
# page writes \-\-word; a hyphen inside a word, as in x\-labyrinth\-maze, is none).
help_options=$( { "$cli" --help; "$cli" run --help; "$cli" stats --help; "$cli" find --help; "$cli" sheet --help 2>/dev/null; } |
  grep -oE -- '(^|[ ,[])--?[a-z]+' | grep -oE -- '--?[a-z]+' | sort -u)
page_options=$(sed '/^\.SH EXAMPLES/q' "$pages/labyrinth-cli.1" |
  grep -oE -- '(^|[^a-z])\\-(\\-)?[a-z]+' | grep -oE -- '\\-(\\-)?[a-z]+' | sed 's/\\//g' | sort -u)
[ "$help_options" = "$page_options" ] ||
  fail "options differ between --help and the page: $(diff <(echo "$help_options") <(echo "$page_options") | grep '^[<>]' | tr '\n' ' ')"

# Commands: those the help lists under "Commands:", and those the page describes.
help_commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }' | sort)
page_commands=$(sed -n '/^\.SH COMMANDS/,/^\.SH /p' "$pages/labyrinth-cli.1" |
  awk '/^\.TP/ { getline; if ($1 == ".BI") { gsub(/"/, "", $2); print $2 } }' | sort)
[ "$help_commands" = "$page_commands" ] ||
  fail "commands differ: help '$(echo $help_commands)', page '$(echo $page_commands)'"

# Steps: the page describes each step the run help names.
for step in create create= place place= solve; do
  grep -qE "^\.(B|BR) .*\b${step}( |\$)" "$pages/labyrinth-cli.1" || fail "the page does not describe the step $step"
done
echo "PASS: man pages render cleanly and name the options: $(echo $help_options)"
