# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end sessions. enter_session re-runs the calling script
# in a session of its own (its own process session and D-Bus session bus);
# start_atspi starts an accessibility bus there with Qt exposing its widgets
# as it does for a screen reader; end_session ends what the session started,
# the programs under test included, however the tests ended.
enter_session() {
    if [ -z "${VELTRANE_IN_SESSION:-}" ]; then
        export VELTRANE_IN_SESSION=1
        exec setsid -w dbus-run-session -- "$@"
    fi
}

start_atspi() {
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export NO_AT_BRIDGE=0
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    atspi_launcher=$!
    sleep 0.3
    /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    atspi_registry=$!
    sleep 0.3
}

end_session() {
    pkill -KILL -s 0 -x veltrane 2>/dev/null || true
    pkill -KILL -s 0 -x strace 2>/dev/null || true
    kill "${atspi_registry:-}" "${atspi_launcher:-}" 2>/dev/null || true
}
