#!/usr/bin/env bash
# Installs the Debian packages Labyrinth needs to build, run and test, and nothing when all of
# them are there already. Usage: scripts/install-deps.sh [GROUP...]; groups: build (default:
# the two programs), test, reliability, package, windows, web, npm. The package lists below are the only
# ones in the project.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev
  libcli11-dev nlohmann-json3-dev libcairo2-dev fonts-dejavu-core
  librsvg2-dev libgif-dev zlib1g-dev
)
package_packages=(
  dpkg-dev file lintian appstream desktop-file-utils man-db groff-base
  shared-mime-info xdg-utils libfile-mimeinfo-perl
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core openbox wmctrl
  binutils-mingw-w64-x86-64 icoutils librsvg2-bin bash-completion clang-format
  python3-pyatspi at-spi2-core dbus-daemon libxml2-utils procps poppler-utils gifsicle python3-pil
  g++-mingw-w64-x86-64 wine64
  "${package_packages[@]}"
)
windows_packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils zip perl
  wine64 fonts-wine icoutils xvfb xauth xdotool x11-utils imagemagick openbox wmctrl
  wixl msitools uuid-runtime
)
web_packages=(
  emscripten esbuild nodejs chromium chromium-driver python3-selenium python3-markdown zip poppler-utils
  libgif-dev zlib1g-dev dpkg-dev python3-pil
)
# npm for the page tests' tools (scripts/install-web-tools.sh asks for it only where no npm is on
# the machine: a Node.js from elsewhere brings its own).
npm_packages=(
  nodejs npm
)
reliability_packages=(
  clang libclang-rt-14-dev valgrind time
)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build)

wanted=()
for group in "${groups[@]}"; do
  case "$group" in
    build) wanted+=("${build_packages[@]}") ;;
    test) wanted+=("${build_packages[@]}" "${test_packages[@]}") ;;
    reliability) wanted+=("${build_packages[@]}" "${test_packages[@]}" "${reliability_packages[@]}") ;;
    package) wanted+=("${build_packages[@]}" "${package_packages[@]}") ;;
    windows) wanted+=("${build_packages[@]}" "${windows_packages[@]}") ;;
    web) wanted+=("${build_packages[@]}" "${web_packages[@]}") ;;
    npm) wanted+=("${npm_packages[@]}") ;;
    *) echo "install-deps: unknown group '$group' (build, test, reliability, package, windows, web, npm)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Remove duplicates while keeping the order.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
echo "install-deps: installing ${missing[*]}"
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
