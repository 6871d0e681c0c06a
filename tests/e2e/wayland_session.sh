#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private Wayland session: a headless Weston, with no X
# display at all, its own D-Bus session bus and accessibility bus. Weston
# loads the module named by $VELTRANE_WESTON_MODULE, if any; the command finds
# Weston's process in $VELTRANE_WESTON_PID.
# Usage: wayland_session.sh COMMAND [ARG...]
set -euo pipefail
here=$(dirname "$0")
source "$here/atspi.sh"
enter_session "$0" "$@"

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
trap 'end_session; kill ${weston:-} 2>/dev/null || true; wait ${weston:-} 2>/dev/null || true; rm -rf "$runtime"' EXIT
weston --backend=headless-backend.so --socket=veltrane-test --idle-time=0 \
    ${VELTRANE_WESTON_MODULE:+--modules="$VELTRANE_WESTON_MODULE"} >"$runtime/weston.log" 2>&1 &
weston=$!
export VELTRANE_WESTON_PID=$weston
for _ in $(seq 100); do [ -S "$runtime/veltrane-test" ] && break; sleep 0.05; done
[ -S "$runtime/veltrane-test" ] || { cat "$runtime/weston.log"; exit 1; }
export WAYLAND_DISPLAY=veltrane-test
start_atspi
"$@"
