#!/usr/bin/env bash
# Runs the window's full-disk save case on a small file system of its own: a 64 KiB tmpfs,
# mounted in a mount namespace of this test alone (unshare), holding keep.png and keep.svg and
# then filled to the last block; and its read-only case on a tmpfs mounted read-only. $1 is
# window-menu-tests.
set -euo pipefail
tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/disk" "$work/read-only"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# shellcheck disable=SC2016
unshare --map-root-user --mount bash -c '
  set -euo pipefail
  disk=$1 tests=$2 readonly=$3
  mount -t tmpfs -o size=64k tmpfs "$disk"
  mount -t tmpfs -o size=64k,ro tmpfs "$readonly"
  printf "old picture\n" > "$disk/keep.png"
  printf "<svg>old picture</svg>\n" > "$disk/keep.svg"
  cat /dev/zero > "$disk/filler" 2> /dev/null || true
  [ "$(stat -f -c %a "$disk")" -eq 0 ] || { echo "FAIL: the tmpfs is not full" >&2; exit 1; }
  LABYRINTH_FULL_DISK=$disk LABYRINTH_READ_ONLY_DISK=$readonly QT_QPA_PLATFORM=offscreen \
    "$tests" aFullDiskKeepsTheOldFileAndSaysWhy aReadOnlyDiskIsSaidInGerman
' full-disk "$work/disk" "$tests" "$work/read-only"
