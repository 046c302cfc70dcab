#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager (openbox in Xvfb) with Qt's scale
# factor (QT_SCALE_FACTOR): the frame must land where it does unscaled, centred
# by the extents the manager publishes in the screen's pixels and clamped to
# the screen, also where the scaled window is larger than the screen; also
# where the manager, on a busy machine, answers the program's question about
# its frame only seconds later. Each run is closed and must end with exit
# code 0.
#   scaled_window_in_xvfb.sh DIPLEXER X11_SESSION
set -u
program=$1
session=$2
title='Диплексер (Зорвин2)'
command -v openbox >/dev/null || { echo "openbox is missing (tools/install-packages)"; exit 1; }
. "$(dirname "$0")/xvfb_helpers.sh"

# scale factor, screen
cases="1 1280x1024x24
1.5 1280x1024x24
2 1024x768x24
3 1024x768x24"

while read -r scale screen; do
    start_xvfb "$session" "$screen" || exit 1
    HOME=$(mktemp -d) openbox >/dev/null 2>&1 &
    openbox_pid=$!
    "$session" wmready || { echo "openbox did not start"; exit 1; }
    QT_SCALE_FACTOR=$scale "$program" &
    pid=$!
    read -r _ _ width height _ < <("$session" wait "$title") || fail "$scale: the window did not appear"
    placed=$(frame_centred "$title") || fail "$scale on $screen: $placed"
    echo "scale $scale, client $width x $height on $screen: $placed"
    "$session" close "$title" || fail "$scale: close request"
    finish $pid "scale $scale"
    stop_xvfb
    wait $openbox_pid 2>/dev/null
done <<<"$cases"

# A manager slow to answer: openbox is held still while the program starts
# and asks for the frame's extents, and goes on two seconds later.
start_xvfb "$session" 1280x1024x24 || exit 1
HOME=$(mktemp -d) openbox >/dev/null 2>&1 &
openbox_pid=$!
"$session" wmready || { echo "openbox did not start"; exit 1; }
kill -STOP $openbox_pid
QT_SCALE_FACTOR=1.5 "$program" &
pid=$!
sleep 2
kill -CONT $openbox_pid
read -r _ _ width height _ < <("$session" wait "$title") || fail "slow manager: the window did not appear"
placed=$(frame_centred "$title") || fail "slow manager: $placed"
echo "a manager answering late, scale 1.5: $placed"
"$session" close "$title" || fail "slow manager: close request"
finish $pid "slow manager"
stop_xvfb
wait $openbox_pid 2>/dev/null

if [ $failures -eq 0 ]; then
    echo "at every scale the frame was centred by the published extents"
    exit 0
fi
exit 1
