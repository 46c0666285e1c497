#!/usr/bin/env bash
# Fetches the source packages of giflib and zlib, the versions the build machine has installed
# (libgif-dev, zlib1g-dev), into a cache folder outside the work tree once, for the page's
# WebAssembly build of the animation encoders; prints the folder. Nothing is fetched when the
# cache holds those versions.
#
# Usage: scripts/codec-sources.sh
#   LABYRINTH_CODEC_SOURCES   the cache folder (default /var/cache/labyrinth/codec-sources)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=common.sh
source "$source_dir/scripts/common.sh"

versions=()
for package in libgif-dev zlib1g-dev; do
  version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) || {
    echo "codec-sources: $package is not installed (scripts/install-deps.sh build)" >&2
    exit 1
  }
  versions+=("$version")
done
stamp_text="giflib ${versions[0]} zlib ${versions[1]}"
folder=${LABYRINTH_CODEC_SOURCES:-/var/cache/labyrinth/codec-sources}
if [ -f "$folder/stamp.txt" ] && [ "$(cat "$folder/stamp.txt")" = "$stamp_text" ]; then
  echo "$folder"
  exit 0
fi

add_debian_sources giflib

[ -w "$(dirname "$folder")" ] || "${as_root[@]}" install -d -o "$(id -u)" -g "$(id -g)" "$(dirname "$folder")"
rm -rf "$folder"
mkdir -p "$folder"
(cd "$folder" && apt-get source -q --only-source "giflib=${versions[0]}" "zlib=${versions[1]}" \
  >fetch.log 2>&1) || {
  cat "$folder/fetch.log" >&2
  rm -rf "$folder"
  exit 1
}
# Only the unpacked trees are kept: giflib-*/ and zlib-*/.
find "$folder" -maxdepth 1 -type f ! -name fetch.log -delete
printf '%s\n' "$stamp_text" >"$folder/stamp.txt"
echo "$folder"
