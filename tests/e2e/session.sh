#!/usr/bin/env bash
# Runs a command in a private desktop session: its own Xvfb display, its own
# D-Bus session bus and accessibility bus, with Qt exposing its widgets over
# AT-SPI as it does for a screen reader. Usage: session.sh COMMAND [ARG...]
set -euo pipefail

if [ -z "${VELTRANE_IN_SESSION:-}" ]; then
    export VELTRANE_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/../../scripts/xvfb.sh"
trap 'kill ${registry:-} ${launcher:-} 2>/dev/null || true; stop_xvfb' EXIT
start_xvfb

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
sleep 0.3
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
registry=$!
sleep 0.3

"$@"
