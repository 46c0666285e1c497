#!/usr/bin/env bash
# Runs a command on an X screen of its own: a new Xvfb server, 1024 × 768 in 24 bits (or the
# WIDTHxHEIGHTxDEPTH in XVFB_SCREEN), on the first free display number.
# The server is started with -noreset. Without it, Xvfb resets whenever its last client
# leaves, and a client that connects during the reset is turned away ("could not connect to
# display"). The sessions here are made of short clients that come and go (xdotool, xwininfo,
# at-spi-bus-launcher, which connects only to leave a property on the root window), so the
# next one would sometimes land in such a reset.
# Usage: xvfb-session.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 ${XVFB_SCREEN:-1024x768x24} -noreset" "$@"
