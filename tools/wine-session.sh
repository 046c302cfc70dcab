# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows commands: Wine in folders of a build's own, its
# prefix and HOME for what it writes there, nothing in the user's menus; an X
# server of its own on a free display, where Wine draws the windows' frames
# itself (no window manager). Ended when the sourcing shell exits.
#   source tools/wine-session.sh; start_wine_session BUILD_DIR
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

stop_wine_session() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
}

start_wine_session() {
    local build=$1 display=60
    export HOME=$build/wine-home WINEPREFIX=$build/wine-prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
    # Unix file names in UTF-8 (the Start-menu shortcut's is Cyrillic); the
    # programs' own locale is Wine's default, whatever the caller's.
    unset LANG LANGUAGE WAYLAND_DISPLAY
    export LC_ALL=C.UTF-8
    mkdir -p "$HOME" "$WINEPREFIX"
    trap stop_wine_session EXIT
    # The first display nobody holds; another may take it first, so the server
    # must be seen running.
    while :; do
        while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
            display=$((display + 1))
        done
        Xvfb ":$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$build/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 100); do
            [ -e "/tmp/.X11-unix/X$display" ] || ! kill -0 "$xvfb" 2>/dev/null && break
            sleep 0.1
        done
        kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$display" ] && break
        display=$((display + 1))
    done
    export DISPLAY=:$display
    # Wine's service processes stay; started here, with their output nowhere,
    # they hold no test's output pipe open, and ctest need not wait for them.
    "$wineserver" -p
    "$wine" cmd /c exit >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}
