#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on Xvfb, with a session bus of its own,
# the AT-SPI accessibility bus started first, and Qt's accessibility switched on.
# Usage: atspi_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${LABYRINTH_ATSPI_SESSION:-}" ]; then
  export LABYRINTH_ATSPI_SESSION=1
  exec "$(dirname "$0")/../scripts/xvfb-session.sh" dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
