#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# diplexer-cli as a shell runs it: exit statuses, data on stdout and messages
# on stderr, a full disk, files written whole or not at all, and output that
# no locale changes.
#   cli_program.sh [EMULATOR...] DIPLEXER_CLI
set -u
cli=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS STDERR_TEXT ARGS...: the status, stderr exactly, stdout empty.
expect() {
    local status=$1 message=$2
    shift 2
    "${cli[@]}" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$*: status $got, not $status"
    [ "$(cat "$work/err")" = "$message" ] || fail "$*: stderr '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "$*: data on stdout with a refusal"
}
expect 65 "diplexer-cli: F \"3,5\": use '.' as the decimal separator" design 3,5 50 60 4
expect 65 "diplexer-cli: Qk \"60k\": a number alone, without a unit or letters" design 10 50 60k 4
expect 64 "diplexer-cli: no command plot (design, response, touchstone, spice, parts); see diplexer-cli --help" plot
expect 74 "diplexer-cli: cannot write $work/no/net.s3p: no such folder" \
    touchstone 10 50 60 4 -o "$work/no/net.s3p"
"${cli[@]}" >/dev/null 2>&1
[ $? -eq 64 ] || fail "no arguments: not a usage error"

# The design, the same in every locale.
expected='L1 0.199 мкгн
L2 3.185 мкгн
C1 1273.885 пф
C2 79.618 пф
D 0.5606 db
K 0.93749
SWR 1.00098'
for locale in C C.UTF-8 de_DE.UTF-8 ru_RU.UTF-8; do
    out=$(LC_ALL=$locale "${cli[@]}" design 10 50 60 4 2>"$work/err")
    [ $? -eq 0 ] || fail "design under $locale: status"
    [ "$out" = "$expected" ] || fail "design under $locale: $out"
    [ ! -s "$work/err" ] || fail "design under $locale: stderr $(cat "$work/err")"
done

# A full disk is a write error, not success.
if [ -w /dev/full ]; then
    "${cli[@]}" response 10 50 60 4 --points 100000 --from 1 --to 30 >/dev/full 2>"$work/err"
    status=$?
    [ $status -eq 74 ] || fail "response to a full disk: status $status"
    grep -q 'cannot write the standard output' "$work/err" || fail "full disk: $(cat "$work/err")"
fi

# A file written whole, then refused without a trace.
"${cli[@]}" touchstone 10 50 60 4 --ports 2 -o "$work/net.s2p" || fail "touchstone: status"
[ "$(grep -c '^[0-9]' "$work/net.s2p")" -eq 132 ] || fail "touchstone: not 132 frequencies"
"${cli[@]}" touchstone 10 50 60 4 -o "$work/net.s2p" 2>/dev/null
[ $? -eq 64 ] || fail "a .s2p name for 3 ports is not a usage error"
[ "$(ls "$work")" = "$(printf 'err\nnet.s2p\nout')" ] || fail "files left: $(ls "$work")"

[ $failures -eq 0 ] && echo "diplexer-cli: statuses, streams, files and locales as expected"
exit $((failures > 0))
