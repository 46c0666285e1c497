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
