#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager (openbox in Xvfb) with Qt's scale
# factor (QT_SCALE_FACTOR): the frame must land where it does unscaled, centred
# by the extents the manager publishes in the screen's pixels and clamped to
# the screen, also where the scaled window is larger than the screen; also
# where the manager, on a busy machine, answers the program's question about
# its frame only seconds later, or is held still as it starts, before it
# handles such questions at all (as in a session that starts the program
# beside its manager: one asked then is dropped). Each run is closed and must
# end with exit code 0.
#   scaled_window_in_xvfb.sh DIPLEXER X11_SESSION
set -u
program=$1
session=$2
title='Диплексер (Зорвин2)'
command -v openbox >/dev/null || { echo "openbox is missing (tools/install-packages)"; exit 1; }
. "$(dirname "$0")/xvfb_helpers.sh"

# scale factor, screen, seconds the manager is held still, from the moment it
# has claimed the screen, as the program starts (a busy machine: the
# program's question about the frame's extents is answered only then, if it
# is not dropped by a manager still starting)
cases="1 1280x1024x24 0
1.5 1280x1024x24 0
2 1024x768x24 0
3 1024x768x24 0
1.5 1280x1024x24 2"

while read -r scale screen held; do
    what="scale $scale on $screen, manager held ${held}s"
    start_xvfb "$session" "$screen" || exit 1
    HOME=$(mktemp -d) openbox >/dev/null 2>&1 &
    openbox_pid=$!
    "$session" wmready || { echo "openbox did not start"; exit 1; }
    [ "$held" = 0 ] || kill -STOP $openbox_pid
    QT_SCALE_FACTOR=$scale "$program" &
    pid=$!
    if [ "$held" != 0 ]; then
        sleep "$held"
        kill -CONT $openbox_pid
    fi
    read -r _ _ width height _ < <("$session" wait "$title") || fail "$what: the window did not appear"
    placed=$(frame_centred "$title") || fail "$what: $placed"
    echo "$what, client $width x $height: $placed"
    "$session" close "$title" || fail "$what: close request"
    finish $pid "$what"
    stop_xvfb
    wait $openbox_pid 2>/dev/null
done <<<"$cases"

if [ $failures -eq 0 ]; then
    echo "at every scale the frame was centred by the published extents"
    exit 0
fi
exit 1
