#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a private Xvfb of its own as the display, at the size
# bench/run measures in. Usage: xvfb_run.sh COMMAND [ARG...]
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
"$@"
