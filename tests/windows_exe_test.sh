#!/usr/bin/env bash
# The Windows programs as files: 64-bit, each importing only DLLs that every Windows has (no
# Qt, C++ runtime or threads DLL to ship beside it), the window a GUI program and the tool a
# console one, and the window carrying its icon group MAINICON (a 32-bit image of every size in
# ui/icons/sizes), its manifest (common controls 6, asInvoker, no DPI awareness) and Qt's German
# texts (qtbase_de.qm) for its dialogs.
# Usage: windows_exe_test.sh LABYRINTH_EXE LABYRINTH_CLI_EXE
set -euo pipefail
window=$1
cli=$2
sizes_file=$(cd "$(dirname "$0")/../ui/icons" && pwd)/sizes
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# DLLs of Windows itself (System32), as far as a Qt Widgets program uses them.
system_dlls=" advapi32.dll comdlg32.dll d3d11.dll d3d9.dll dwmapi.dll dxgi.dll gdi32.dll imm32.dll
  kernel32.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll rpcrt4.dll setupapi.dll shell32.dll
  shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll
  mpr.dll authz.dll crypt32.dll bcrypt.dll cfgmgr32.dll dwrite.dll shcore.dll winspool.drv "
system_dlls=" $(echo $system_dlls) " # one blank between names

check_program() {
  local exe=$1 subsystem=$2 dll
  x86_64-w64-mingw32-objdump -p "$exe" >"$work/headers.txt"
  grep -q '^Magic[[:space:]]*020b' "$work/headers.txt" || fail "$exe is not a 64-bit (PE32+) program"
  grep -q "^Subsystem.*($subsystem)" "$work/headers.txt" || fail "$exe is not a $subsystem program"
  imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' "$work/headers.txt")
  for dll in $(echo "$imports" | tr 'A-Z' 'a-z'); do
    [[ $system_dlls == *" $dll "* || $dll == api-ms-win-* ]] || fail "$exe imports $dll"
  done
  echo "$(basename "$exe"): $subsystem, imports $(echo $imports)"
}
check_program "$window" "Windows GUI"
check_program "$cli" "Windows CUI"

# Qt's German texts travel inside the window's program, byte for byte.
python3 - "$window" /usr/share/qt6/translations/qtbase_de.qm <<'PY' || fail "labyrinth.exe does not carry qtbase_de.qm"
import sys
program, translation = (open(name, "rb").read() for name in sys.argv[1:3])
sys.exit(0 if translation in program else 1)
PY

wrestool -l "$window" >"$work/resources.txt"
grep -q -- "--type=14 --name='MAINICON'" "$work/resources.txt" || fail "no icon group MAINICON"
grep -q -- "--type=24 --name=1 " "$work/resources.txt" || fail "no manifest resource (24, 1)"
wrestool -x --type=14 --name=MAINICON "$window" >"$work/mainicon.ico"
expected=$(for size in $(cat "$sizes_file"); do printf "%sx%sx32 " "$size" "$size"; done)
found=$(icotool -l "$work/mainicon.ico" |
  sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' | sort -n | tr '\n' ' ')
[ "$found" = "$expected" ] || fail "MAINICON holds '$found', expected '$expected'"

wrestool -x --raw --type=24 --name=1 "$window" >"$work/manifest.xml"
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/manifest.xml" ||
  fail "the manifest does not ask for common controls 6"
grep -q 'requestedExecutionLevel level="asInvoker"' "$work/manifest.xml" || fail "the manifest is not asInvoker"
! grep -qi 'dpiAware' "$work/manifest.xml" || fail "the manifest declares DPI awareness"
echo "PASS: the Windows programs need no DLLs of their own and carry their icon and manifest"
