# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a real X server: start_xvfb starts a private
# Xvfb on a display number nobody uses (-displayfd lets Xvfb choose and tell),
# exports DISPLAY and a private XDG_RUNTIME_DIR; stop_xvfb ends it.
start_xvfb() {
    xvfb_runtime=$(mktemp -d)
    Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp >"$xvfb_runtime/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$xvfb_runtime/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n 1 "$xvfb_runtime/display")"
    export XDG_RUNTIME_DIR=$xvfb_runtime
}

stop_xvfb() {
    kill "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "${xvfb_runtime:-}"
}
