#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# diplexer-cli.exe under Wine as a Windows user meets it, against the native
# diplexer-cli: arguments in Cyrillic, Greek and Arabic read and named in its
# messages as on Linux, byte for byte (stdout and stderr through pipes, and
# the exit status); files with such names, in folders with such names and
# blanks, written and read back, or refused with the name whole; the output
# shown in a console (code page 866) as written, read back from the console's
# screen; its version information and manifest.
#   WINE=... cli_on_windows.sh NATIVE_CLI WINDOWS_CLI CONSOLE_SCREEN_EXE VERSION_INFO_EXE VERSION
# (run inside a Wine session: tools/run-windows-tests)
set -uo pipefail
native=$1 windows=$2 console_screen=$3 version_info=$4 version=$5
wine=${WINE:?the Wine to run with}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# compare pipes|console ARGS...: the same words to both programs give the
# same bytes and the same status; through pipes stdout and stderr apart, in a
# console both as its screen shows them.
program=$("$wine" winepath -w "$windows" 2>/dev/null | tr -d '\r')
compare() {
    local how=$1
    shift
    if [ "$how" = pipes ]; then
        "$native" "$@" >"$work/native.out" 2>"$work/native.err"
    else
        "$native" "$@" >"$work/native.out" 2>&1
    fi
    local native_status=$?
    if [ "$how" = pipes ]; then
        "$wine" "$windows" "$@" >"$work/windows.out" 2>"$work/windows.err"
    else
        : >"$work/native.err"
        "$wine" "$console_screen" "$program" "$@" >"$work/windows.out" 2>"$work/windows.err"
    fi
    local windows_status=$?
    for stream in out err; do
        cmp -s "$work/native.$stream" "$work/windows.$stream" || {
            fail "$how: std$stream differs: $*"
            diff "$work/native.$stream" "$work/windows.$stream" | head -6
        }
    done
    [ "$native_status" = "$windows_status" ] ||
        fail "$how: status $windows_status, not $native_status: $*"
}
compare pipes design 10 50 60 4
compare pipes parts 10 50 60 4 --series E24 --tolerance 5 --seed 1
compare pipes design ١٠ 50 60 4             # Arabic-Indic digits
compare pipes design 10 50 60 ٤
compare pipes design 10 50 60 4 --фильтр    # an unknown option, in Russian
compare pipes design 10 50 60 4 --φίλτρο
compare pipes response 10 50 60 4 --from 9 --to ١١ --step 1
compare pipes touchstone 10 50 60 4 --ports 2 --from 10 --to 10 -o -

# Files: in C:\users\Public (the Unix folder below the prefix), each name in
# a folder of its own script with blanks in its name.
public="$WINEPREFIX/drive_c/users/Public"
"$native" touchstone 10 50 60 4 -o - >"$work/expected.s3p"
for name in фильтр φίλτρο مرشح; do
    folder="Мои данные $name"
    mkdir -p "$public/$folder"
    target="C:\\users\\Public\\$folder\\$name.s3p"
    "$wine" "$windows" touchstone 10 50 60 4 -o "$target" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "-o $target: status $status: $(cat "$work/err")"
    if [ -f "$public/$folder/$name.s3p" ]; then
        cmp -s "$work/expected.s3p" "$public/$folder/$name.s3p" ||
            fail "$target does not hold the network's text"
    else
        fail "$target was not written under its name: $(ls "$public/$folder")"
    fi
    [ "$(ls -A "$public/$folder")" = "$name.s3p" ] || fail "more than the file in $folder"
    # A folder that is not there: refused, with the name whole.
    missing="C:\\users\\Public\\$folder\\нет папки\\$name.s3p"
    "$wine" "$windows" touchstone 10 50 60 4 -o "$missing" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 74 ] || fail "-o $missing: status $status, not 74"
    grep -qF "cannot write $missing: " "$work/err" || fail "-o $missing: $(cat "$work/err")"
done

# A console shows the text as written, whatever its code page (866 here); the
# table's columns stay in line.
compare console design 10 50 60 4
compare console parts 10 50 60 4 --series E24
compare console design 10 50 60 4 --фильтр
compare console design 10 50 60 ٤

# Version information and a manifest, as the window's program has.
"$wine" "$version_info" "$program" diplexer-cli.exe "$version" >"$work/resources" 2>&1 ||
    fail "resources: $(cat "$work/resources")"

[ "$failures" = 0 ] || {
    echo "diplexer-cli under Wine: $failures failures"
    exit 1
}
echo "diplexer-cli under Wine: arguments, file names and the console as on Linux"
