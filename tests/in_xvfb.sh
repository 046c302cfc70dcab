#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in an X server of its own (Xvfb, 1024 x 768, no window
# manager) and ends with the command's exit status.
#   in_xvfb.sh X11_SESSION COMMAND [ARGUMENTS]
set -u
session=$1
shift
. "$(dirname "$0")/xvfb_helpers.sh"
start_xvfb "$session" || exit 1
"$@"
