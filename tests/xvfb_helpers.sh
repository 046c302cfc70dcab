# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program in a real X server.

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# start_xvfb X11_SESSION [SCREEN] starts Xvfb (SCREEN, by default 1024x768x24) on a free display,
# exports DISPLAY, stops it when the shell exits, and waits until it takes
# connections. Xvfb itself says when it is ready (-displayfd); one that cannot
# have the display (another server took it meanwhile) ends, and the next
# number is tried, so that no test ever talks to another test's server.
# -noreset keeps the server as it is when the last client leaves, between one
# check and the next.
start_xvfb() {
    local session=$1 screen=${2:-1024x768x24} number ready
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)"; return 1; }
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    ready=$(mktemp)
    for _ in $(seq 1 50); do
        number=$((90 + RANDOM % 400))
        if [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; then
            continue
        fi
        : >"$ready"
        Xvfb ":$number" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
            3>"$ready" >/dev/null 2>&1 &
        xvfb_pid=$!
        while kill -0 "$xvfb_pid" 2>/dev/null && [ ! -s "$ready" ]; do
            sleep 0.05
        done
        if [ -s "$ready" ]; then
            rm -f "$ready"
            export DISPLAY=":$number"
            trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null' EXIT
            "$session" ready || { echo "Xvfb did not take connections"; return 1; }
            return 0
        fi
        wait "$xvfb_pid" 2>/dev/null
    done
    rm -f "$ready"
    echo "Xvfb did not start on any free display"
    return 1
}

# stop_xvfb ends the X server that start_xvfb started.
stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
}

# finish PID WHAT [STATUS] waits for the program to end by itself after a close
# request or a lost display (it must not need killing) and checks that its exit
# status is STATUS (0 unless given), not a signal. The minute allowed is a
# guard against a hang, generous for a loaded machine or a sanitizer build.
finish() {
    local pid=$1 what=$2 expected=${3:-0}
    for _ in $(seq 1 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        fail "$what: the program did not end after the close request"
    fi
    wait "$pid"
    local code=$?
    if [ "$code" -gt 128 ]; then
        fail "$what: ended by signal $((code - 128))"
    elif [ "$code" -ne "$expected" ]; then
        fail "$what: exit code $code, not $expected"
    fi
    echo "$what: exit code $code"
}

# changed_from SUM X Y WIDTH HEIGHT waits (up to a minute, a guard against a
# hang) for a region of the window to differ from the sum it had before; the
# caller sets `session` and `title`.
changed_from() {
    local before=$1
    shift
    for _ in $(seq 1 600); do
        sleep 0.1
        [ "$("$session" sum "$title" "$@")" != "$before" ] && return 0
    done
    return 1
}

# centred_frame TITLE prints where the frame around the window ought to be,
# "x y width height", from what the X server and the window manager publish:
# the client's size and the screen's (x11_session wait), and the frame's
# extents on each side (_NET_FRAME_EXTENTS: left, right, top, bottom). The
# outer size is clamped to the screen before it is centred. The caller sets
# `session`.
centred_frame() {
    local title=$1 width height screen_width screen_height left right top bottom
    read -r _ _ width height screen_width screen_height < <("$session" wait "$title")
    read -r left right top bottom < <("$session" extents "$title")
    [ -n "$bottom" ] || return 1
    local outer_width=$((width + left + right)) outer_height=$((height + top + bottom))
    local clamped_width=$((outer_width < screen_width ? outer_width : screen_width))
    local clamped_height=$((outer_height < screen_height ? outer_height : screen_height))
    echo "$(((screen_width - clamped_width) / 2)) $(((screen_height - clamped_height) / 2))" \
        "$outer_width $outer_height"
}

# frame_centred TITLE waits (up to a minute, a guard against a hang) until the
# frame around the window is where centred_frame says, and prints
# "frame X Y WIDTH HEIGHT, centred at X Y WIDTH HEIGHT" as last seen. The
# window may be moved once more right after it is shown.
frame_centred() {
    local title=$1 frame centred
    for _ in $(seq 1 600); do
        frame=$("$session" frame "$title")
        centred=$(centred_frame "$title")
        [ -n "$centred" ] && [ "$frame" = "$centred" ] && break
        sleep 0.1
    done
    echo "frame $frame, centred at $centred"
    [ -n "$centred" ] && [ "$frame" = "$centred" ]
}
