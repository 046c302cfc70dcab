#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program where no window can be opened: no display, a display that
# is not there, a platform Qt does not have, a platform without a screen, a
# Wayland session without a compositor. Each time it must end by itself with
# exit status 1 and one line on stderr that says what is missing: no abort, no
# core file, nothing on stdout. No X server is started.
#   no_display.sh DIPLEXER
set -u
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A display number that no server has.
free=200
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
    free=$((free + 1))
done

# name|environment (besides a bare one)|what the line must say
cases="DISPLAY unset||DISPLAY is not set
DISPLAY naming a display that is not there|DISPLAY=:$free|the X display \":$free\" (DISPLAY) takes no connection
QT_QPA_PLATFORM naming no platform|QT_QPA_PLATFORM=bogus|Qt has no platform plugin \"bogus\"
a platform whose plugin is not installed|QT_QPA_PLATFORM=windows|Qt has no platform plugin \"windows\"
a platform without a screen|QT_QPA_PLATFORM=linuxfb:fb=$work/no-framebuffer|Qt's platform \"linuxfb\" has no screen
a Wayland session without a compositor|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=none-here|Qt could not start its platform"

while IFS='|' read -r name settings expected; do
    mkdir -p "$work/run"
    # A bare environment, as a service or a cron job has (and a sanitizer
    # build's settings); cores allowed, so that an abort would leave one here.
    # shellcheck disable=SC2086
    (cd "$work/run" && ulimit -c unlimited &&
        exec timeout 60 env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" \
            ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} \
            ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} $settings "$program") \
        >"$work/out" 2>"$work/err"
    status=$?
    echo "$name: exit status $status; stderr:"
    sed 's/^/  /' "$work/err"
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line on stderr"
    grep -q '^diplexer: ' "$work/err" || fail "$name: the line does not start with the program's name"
    grep -qF "$expected" "$work/err" || fail "$name: the line does not say: $expected"
    [ ! -s "$work/out" ] || fail "$name: something on stdout"
    [ -z "$(ls -A "$work/run")" ] || fail "$name: left $(ls -A "$work/run")"
    rm -rf "$work/run"
done <<<"$cases"

if [ $failures -eq 0 ]; then
    echo "without a usable display the program said why in one line and ended with status 1"
    exit 0
fi
exit 1
