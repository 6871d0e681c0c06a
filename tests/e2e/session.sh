#!/usr/bin/env bash
# Runs a command in a private desktop session: its own Xvfb display, its own
# D-Bus session bus and accessibility bus, with Qt exposing its widgets over
# AT-SPI as it does for a screen reader. Usage: session.sh COMMAND [ARG...]
set -euo pipefail

if [ -z "${VELTRANE_IN_SESSION:-}" ]; then
    export VELTRANE_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

# A display number nobody uses: -displayfd lets Xvfb choose and tell.
runtime=$(mktemp -d)
Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp >"$runtime/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb ${registry:-} ${launcher:-} 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$runtime/display")"

export XDG_RUNTIME_DIR=$runtime
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
sleep 0.3
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
registry=$!
sleep 0.3

"$@"
