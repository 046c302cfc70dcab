# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the Windows packages under Wine (WINEPREFIX, HOME
# and the rest set by tools/run-windows-tests): a check that counts its
# failures, and the registry and files as they hold after an install.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
failures=0
check() {  # WHAT COMMAND...: runs the command; ok if it succeeds
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
absent() { [ ! -e "$1" ]; }
winepath_of() { echo "Z:${1//\//\\}"; }
# The registry KEY and all below it as text (an export is UTF-16; a query
# writes in the console's code page, which has no Cyrillic here).
registry_text() {
    "$wine" reg export "$1" "$(winepath_of "$HOME/exported.reg")" /y >/dev/null 2>&1 &&
        iconv -f UTF-16 -t UTF-8 "$HOME/exported.reg" | tr -d '\r'
}
# Whether the entry $key has the value NAME starting with TEXT.
registered() {
    registry_text "$key" | grep -qF "\"$1\"=\"$2"
}
