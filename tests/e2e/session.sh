#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private X11 desktop session: its own Xvfb display, D-Bus
# session bus and accessibility bus, and with VELTRANE_WINDOW_MANAGER=openbox
# a window manager too. Usage: session.sh COMMAND [ARG...]
set -euo pipefail
here=$(dirname "$0")
source "$here/atspi.sh"
enter_session "$0" "$@"

source "$here/../../scripts/xvfb.sh"
wm=
end_all() {
    if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
    end_session
    stop_xvfb
}
trap end_all EXIT
start_xvfb
start_atspi
if [ "${VELTRANE_WINDOW_MANAGER:-}" = openbox ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
fi
"$@"
