#!/usr/bin/env bash
# Makes a Wine prefix for running the Windows programs, once: a 64-bit prefix with Tahoma, the
# default Windows font, installed (without it Qt's default font falls back to a serif face).
# Usage: scripts/wine-prefix.sh PREFIX   (then run programs with WINEPREFIX=PREFIX wine64 ...)
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
fonts=$prefix/drive_c/windows/Fonts
if [ ! -f "$fonts/tahoma.ttf" ]; then
  mkdir -p "$prefix"
  "$wine" wineboot --init >/dev/null 2>&1
  # wineserver outlives wineboot; wait for it so the prefix is written out.
  "$wineserver" --wait
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
fi
# Started before, as far as the program's settings go: its first start's hint stays out of the
# pictures and walks of the tests and the screenshots.
if ! grep -q '"hintShown"' "$prefix/user.reg" 2>/dev/null; then
  "$wine" reg add 'HKCU\Software\Labyrinth\Labyrinth' /v hintShown /t REG_SZ /d true /f >/dev/null 2>&1
  "$wineserver" --wait
fi

