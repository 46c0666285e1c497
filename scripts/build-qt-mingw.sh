#!/usr/bin/env bash
# Builds a static Qt 6 for 64-bit Windows once, from Debian's own qt6-base source package, with
# Debian's mingw-w64 compilers (posix threads) and the host's Qt 6 as build tools, and installs
# it into a cache folder outside the work tree. Nothing happens when the cache was built from
# the same source version, options and toolchain.
#
# Usage: scripts/build-qt-mingw.sh [--print-prefix]
#   LABYRINTH_QT_MINGW   the cache folder (default /var/cache/labyrinth/qt6-mingw-VERSION)
#   LABYRINTH_QT_JOBS    parallel build jobs (default: all cores)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake

# shellcheck source=common.sh
source "$source_dir/scripts/common.sh"

# The host's Qt provides moc, rcc and uic for the cross build, so both must be the same version.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
  echo "build-qt-mingw: qt6-base-dev is not installed (scripts/install-deps.sh windows)" >&2
  exit 1
}
upstream=${host_version%%+*}
prefix=${LABYRINTH_QT_MINGW:-/var/cache/labyrinth/qt6-mingw-$upstream}
if [ "${1:-}" = --print-prefix ]; then
  echo "$prefix"
  exit 0
fi

options=(
  -xplatform win32-g++ -static -static-runtime -release
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-testlib
  -no-feature-concurrent -no-feature-xml
  # mingw-w64 has no wintab.h.
  -no-feature-tabletevent
  # Without Direct2D, DirectWrite 3 leaves an unresolved font database constructor; and with
  # DirectWrite but not DirectWrite 3 the print engine calls a DirectWrite font engine that is
  # not built. GDI's fonts serve the window and the printer alike.
  -no-feature-direct2d -no-feature-directwrite3 -no-feature-directwrite
  -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -no-freetype -no-icu
  -no-feature-zstd -no-feature-vulkan
)
stamp_text=$(printf 'qt6-base %s\noptions %s\ntoolchain %s\n' "$host_version" "${options[*]}" \
  "$(sha256sum <"$toolchain" | cut -d' ' -f1)")
stamp=$prefix/labyrinth-qt-build.txt
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
  echo "build-qt-mingw: $prefix is up to date"
  exit 0
fi

add_debian_sources qt6-base

work=${LABYRINTH_QT_BUILD_DIR:-$(dirname "$prefix")/build-qt6-mingw}
[ -w "$(dirname "$prefix")" ] || "${as_root[@]}" install -d -o "$(id -u)" -g "$(id -g)" "$(dirname "$prefix")"
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

echo "build-qt-mingw: fetching the qt6-base $host_version source package"
(cd "$work" && apt-get source -q --only-source "qt6-base=$host_version" >source.log 2>&1) || {
  cat "$work/source.log" >&2
  exit 1
}
qt_source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

echo "build-qt-mingw: configuring Qt $upstream for x86_64-w64-mingw32 into $prefix"
mkdir -p "$work/build"
cd "$work/build"
"$qt_source/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 || {
  tail -n 60 configure.log >&2
  exit 1
}

echo "build-qt-mingw: building (about half an hour on two cores)"
cmake --build . --parallel "${LABYRINTH_QT_JOBS:-$(nproc)}"
cmake --install . >install.log
# The stamp comes last: a build stopped half-way leaves no stamp and starts again next time.
printf '%s\n' "$stamp_text" >"$stamp"
echo "build-qt-mingw: installed Qt $upstream for Windows in $prefix ($(du -sh "$prefix" | cut -f1))"
