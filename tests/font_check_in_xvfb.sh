#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's start-up check of its font, in Xvfb: with the fonts as
# installed it says nothing; with only a wider face, or with no font at all, it
# says so in one line on stderr, and opens its window and closes with exit
# code 0 all the same.
#   font_check_in_xvfb.sh DIPLEXER X11_SESSION WIDER_FONT_CONF NO_FONT_CONF
set -u
program=$1
session=$2
title='Диплексер (Зорвин2)'
. "$(dirname "$0")/xvfb_helpers.sh"
start_xvfb "$session" || exit 1
err=$(mktemp)
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -f "$err"' EXIT

# name|font configuration (empty: as installed)|what the program's line says
cases="the fonts as installed||
only a wider face|$3|diplexer: the controls' font is DejaVu Sans at 11 px, not Liberation Sans
no font at all|$4|diplexer: no font is installed"

while IFS='|' read -r name config expected; do
    if [ -n "$config" ]; then
        FONTCONFIG_FILE=$config "$program" 2>"$err" &
    else
        "$program" 2>"$err" &
    fi
    pid=$!
    "$session" wait "$title" >/dev/null || fail "$name: the window did not appear"
    lines=$(grep '^diplexer: ' "$err")
    echo "$name: ${lines:-(nothing from the program)}"
    if [ -z "$expected" ]; then
        [ -z "$lines" ] || fail "$name: the program said something"
    else
        [ "$(grep -c . <<<"$lines")" -eq 1 ] || fail "$name: not one line from the program"
        grep -qF "$expected" <<<"$lines" || fail "$name: the line does not say: $expected"
    fi
    "$session" close "$title" || fail "$name: close request"
    finish $pid "$name"
done <<<"$cases"

if [ $failures -eq 0 ]; then
    echo "the program told a face other than the layout's, and no font, in one line"
    exit 0
fi
exit 1
