#!/usr/bin/env bash
# 100 click cycles of the real window on the offscreen platform under valgrind's memcheck:
# no definite or indirect leaks, no invalid reads or writes. $1 is the window-session program.
set -euo pipefail
session=$1
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
  --error-exitcode=1 "$session" 100
