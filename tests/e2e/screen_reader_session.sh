#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private X11 desktop with a screen reader: the session of
# session.sh plus a window manager (so that a new window becomes active),
# speech-dispatcher speaking into ALSA's null device (with no sound device it
# hangs on the first utterance) and Orca, whose debug file records what it
# says. Orca and speech-dispatcher keep their settings in the session's own
# directories. The command finds Orca's debug file in $VELTRANE_ORCA_LOG.
# Orca will not start while another Orca of the same user runs, and must not
# replace it (that could be the user's own screen reader): the session then
# exits with 77, which CTest counts as skipped.
# Usage: screen_reader_session.sh COMMAND [ARG...]
set -euo pipefail
here=$(dirname "$0")
source "$here/atspi.sh"
enter_session "$0" "$@"

if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "skipped: another Orca of this user is running"
    exit 77
fi

source "$here/../../scripts/xvfb.sh"
# Ends a child of this script, politely unless it takes more than two seconds.
end_child() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 40); do [[ "$(ps -o stat= -p "$1")" == Z* ]] && break; sleep 0.05; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
end_screen_reader() {
    end_session
    # Orca may hang on a polite request to stop; this is the session's own
    # copy. script reaps it and ends with it.
    if [ -n "${orca_terminal:-}" ]; then
        pkill -KILL -P "$orca_terminal" 2>/dev/null || true
        for _ in $(seq 40); do [[ "$(ps -o stat= -p "$orca_terminal")" == Z* ]] && break; sleep 0.05; done
        wait "$orca_terminal" 2>/dev/null || true
    fi
    for child in ${speech:-} ${openbox:-}; do end_child "$child"; done
    stop_xvfb
}
trap end_screen_reader EXIT
start_xvfb
start_atspi
state=$XDG_RUNTIME_DIR
export HOME=$state/home GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$state/speech"

openbox >"$state/openbox.log" 2>&1 &
openbox=$!

cat >"$state/speech/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogDir "$state"
CONF
export SPEECHD_ADDRESS=unix_socket:$state/speechd.sock
speech-dispatcher --config-dir "$state/speech" --socket-path "$state/speechd.sock" --timeout 0 --run-single \
    2>"$state/speech-dispatcher.log" &
speech=$!
for _ in $(seq 100); do [ -S "$state/speechd.sock" ] && break; sleep 0.05; done

# Orca's debug file is written in blocks, unless it is a terminal: on a
# terminal of its own, run by script, each line reaches the log as it is said.
export VELTRANE_ORCA_LOG=$state/orca.debug
script --quiet --flush --command "exec orca --user-prefs '$state/orca' --debug-file /dev/tty >'$state/orca.log' 2>&1" \
    "$VELTRANE_ORCA_LOG" >/dev/null &
orca_terminal=$!
for _ in $(seq 200); do grep -qs "SPEECH OUTPUT: 'Screen reader on." "$VELTRANE_ORCA_LOG" && break; sleep 0.05; done
grep -qs "SPEECH OUTPUT: 'Screen reader on." "$VELTRANE_ORCA_LOG" || { echo "Orca did not start:"; cat "$state/orca.log"; exit 1; }
"$@"
