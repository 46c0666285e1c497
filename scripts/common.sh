# Helpers the scripts and test scripts share; source it, do not run it.

# as_root: what runs a command as root: nothing when root already, sudo otherwise.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Debian keeps wine64 and wineserver out of PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# on_xvfb SCRIPT [ARGUMENT...]: without a display, runs SCRIPT again on a new Xvfb screen.
on_xvfb() {
  if [ -z "${DISPLAY:-}" ]; then
    exec "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh" "$@"
  fi
}

# add_debian_sources PACKAGE: apt-get source needs deb-src entries; where apt knows no source of
# PACKAGE, they are added beside the system's own Debian sources.
add_debian_sources() {
  [ -z "$(apt-cache showsrc "$1" 2>/dev/null)" ] || return 0
  echo "adding Debian source entries to apt" >&2
  local sources
  sources=$(grep -l debian-archive-keyring /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  if [ -n "$sources" ]; then
    # shellcheck disable=SC2086
    sed -e 's/^Types:.*/Types: deb-src/' $sources |
      "${as_root[@]}" tee /etc/apt/sources.list.d/labyrinth-deb-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/labyrinth-deb-src.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -q >&2
}
