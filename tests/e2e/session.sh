#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private X11 desktop session: its own Xvfb display, D-Bus
# session bus and accessibility bus. Usage: session.sh COMMAND [ARG...]
set -euo pipefail
here=$(dirname "$0")
source "$here/atspi.sh"
enter_session "$0" "$@"

source "$here/../../scripts/xvfb.sh"
trap 'end_session; stop_xvfb' EXIT
start_xvfb
start_atspi
"$@"
