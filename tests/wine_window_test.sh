#!/usr/bin/env bash
# The Windows program under Wine, on Xvfb with a window manager, walked through as on Linux by
# the end-to-end test: found by its title, clicked and keyed through, closed with exit status 0.
# With SEED the program starts with --seed SEED; with a native LABYRINTH_CLI too, the walk's
# outcomes are checked against that tool's for the same seeds.
# Usage: wine_window_test.sh WINEPREFIX LABYRINTH_EXE [SEED [LABYRINTH_CLI]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
exe=$2
export SEED=${3:-} LABYRINTH_CLI=${4:-}
"$here/../scripts/wine-prefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all
# shellcheck source=../scripts/common.sh
source "$here/../scripts/common.sh"
exec "$here/../scripts/xvfb-session.sh" "$here/e2e_window.sh" "$wine" "$exe"
