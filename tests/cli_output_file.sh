#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# diplexer-cli -o writes to what the path names: through symbolic links, into
# devices, FIFOs and sockets as they are, keeping a replaced file's mode, and
# never leaving a half-written or temporary file, also when it is killed.
#   cli_output_file.sh DIPLEXER_CLI
set -u
cli=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    jobs -p | xargs -r kill 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
design=(10 50 60 4)
"$cli" touchstone "${design[@]}" -o - >"$work/expected" || fail "touchstone to stdout"
# write PATH [ARGS...]: the touchstone file to PATH; status in $status, stderr in $work/err.
write() {
    local path=$1
    shift
    "$cli" touchstone "${design[@]}" "$@" -o "$path" >"$work/out" 2>"$work/err"
    status=$?
}
same() { cmp -s "$1" "$work/expected"; }
# Only the names given, and no temporary file, in a folder.
only() {
    local folder=$1 names
    shift
    names=$(ls -A "$folder" | tr '\n' ' ')
    [ "$names" = "$* " ] || fail "$folder holds '$names', not '$* '"
}

# A symbolic link (relative, through a second link) is followed: its final
# target gets the new contents, and the links stay links.
mkdir "$work/links" "$work/links/data"
echo old >"$work/links/data/net.s3p"
ln -s data/net.s3p "$work/links/inner"
ln -s inner "$work/links/outer"
write "$work/links/outer"
[ $status -eq 0 ] || fail "through links: status $status: $(cat "$work/err")"
[ -L "$work/links/outer" ] && [ -L "$work/links/inner" ] || fail "a link became a file"
same "$work/links/data/net.s3p" || fail "the link's target was not written"
only "$work/links/data" net.s3p
# A link whose target does not exist yet makes the target.
ln -s made.s3p "$work/links/dangling"
write "$work/links/dangling"
[ $status -eq 0 ] && [ -L "$work/links/dangling" ] && same "$work/links/made.s3p" ||
    fail "a dangling link: status $status, $(ls -l "$work/links")"

# A replaced file keeps its mode; a new one gets the umask's.
mkdir "$work/modes"
for mode in 600 640 604 755; do
    echo old >"$work/modes/$mode.s3p"
    chmod $mode "$work/modes/$mode.s3p"
    write "$work/modes/$mode.s3p"
    [ $status -eq 0 ] && same "$work/modes/$mode.s3p" || fail "mode $mode: not written"
    [ "$(stat -c %a "$work/modes/$mode.s3p")" = $mode ] ||
        fail "mode $mode came back $(stat -c %a "$work/modes/$mode.s3p")"
done
(umask 027 && "$cli" touchstone "${design[@]}" -o "$work/modes/new.s3p")
[ "$(stat -c %a "$work/modes/new.s3p")" = 640 ] || fail "a new file under umask 027 is $(stat -c %a "$work/modes/new.s3p")"

# A file with another hard link: the name given gets the new file, the other
# name keeps the old contents (the rule the manual states).
mkdir "$work/hard"
echo old >"$work/hard/a.s3p"
ln "$work/hard/a.s3p" "$work/hard/b.s3p"
write "$work/hard/a.s3p"
[ $status -eq 0 ] && same "$work/hard/a.s3p" && [ "$(cat "$work/hard/b.s3p")" = old ] ||
    fail "hard link: status $status"

# A FIFO is written straight: the waiting reader gets the whole file and the
# FIFO stays a FIFO.
mkfifo "$work/fifo"
cat "$work/fifo" >"$work/from-fifo" &
reader=$!
write "$work/fifo"
[ -p "$work/fifo" ] || kill $reader  # replaced: nothing will open the FIFO now
wait $reader
[ $status -eq 0 ] && [ -p "$work/fifo" ] && same "$work/from-fifo" ||
    fail "FIFO: status $status, $(ls -l "$work/fifo")"

# A socket is written straight too.
if command -v python3 >/dev/null; then
    python3 - "$work/socket" "$work/from-socket" <<'EOF' &
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(1)
open(sys.argv[1] + ".ready", "w").close()
connection, _ = server.accept()
with open(sys.argv[2], "wb") as out:
    while data := connection.recv(65536):
        out.write(data)
EOF
    listener=$!
    while [ ! -e "$work/socket.ready" ] && kill -0 $listener 2>/dev/null; do sleep 0.01; done
    write "$work/socket"
    [ -S "$work/socket" ] || kill $listener
    wait $listener
    [ $status -eq 0 ] && [ -S "$work/socket" ] && same "$work/from-socket" ||
        fail "socket: status $status, $(cat "$work/err")"
fi

# Character devices are written as they are, never replaced by a file: nodes
# of the test's own with the numbers of null and full, so that a fault here
# cannot replace the system's.
if [ "$(id -u)" -eq 0 ] && mknod "$work/null" c 1 3 && mknod "$work/full" c 1 7; then
    write "$work/null"
    [ $status -eq 0 ] && [ -c "$work/null" ] || fail "a null device: status $status"
    write "$work/full"
    [ $status -eq 74 ] && [ -c "$work/full" ] || fail "a full device: status $status"
    grep -q "cannot write $work/full: the data could not be written whole: no space left" "$work/err" ||
        fail "a full device: $(cat "$work/err")"
else
    echo "note: the device cases need the superuser, to make device nodes"
fi

# Names the system refuses, and names in any script.
write "$work/$(printf 'x%.0s' {1..300}).s3p"
[ $status -eq 74 ] && grep -q ": the name is too long for the system" "$work/err" ||
    fail "a name too long: status $status, $(cat "$work/err")"
for name in фильтр.s3p φίλτρο.s3p مرشح.s3p "два слова.s3p"; do
    write "$work/$name"
    [ $status -eq 0 ] && same "$work/$name" || fail "$name: status $status"
done

# As another user than the superuser (who may write anything): a writable
# file in a folder that cannot be written is refused, and so is a file that
# cannot be written in a folder that can.
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
if [ "$(id -u)" -ne 0 ] || [ ${#as_user[@]} -gt 0 ]; then
    mkdir "$work/locked" "$work/open"
    echo old >"$work/locked/net.s3p"
    echo old >"$work/open/net.s3p"
    if [ ${#as_user[@]} -gt 0 ]; then
        chown 65534 "$work/locked/net.s3p"
        chown 65534 "$work/open"
        chmod 444 "$work/open/net.s3p"
    else
        chmod 555 "$work/locked"
        chmod 444 "$work/open/net.s3p"
    fi
    "${as_user[@]}" "$cli" touchstone "${design[@]}" -o "$work/locked/net.s3p" 2>"$work/err"
    status=$?
    [ $status -eq 74 ] && [ "$(cat "$work/locked/net.s3p")" = old ] ||
        fail "a file in a locked folder: status $status"
    grep -q "its folder cannot be written" "$work/err" || fail "locked folder: $(cat "$work/err")"
    "${as_user[@]}" "$cli" touchstone "${design[@]}" -o "$work/open/net.s3p" 2>"$work/err"
    status=$?
    [ $status -eq 74 ] && [ "$(cat "$work/open/net.s3p")" = old ] &&
        grep -q "the file is not writable" "$work/err" ||
        fail "a read-only file: status $status, $(cat "$work/err")"
    chmod 755 "$work/locked"
else
    echo "note: the permission cases need a user other than root, or setpriv"
fi

# Killed in the middle of a long write: the old file alone remains. The
# write is under way once the program holds a file open in the folder.
writing_into() {
    local pid=$1 folder=$2 fd
    for fd in /proc/"$pid"/fd/*; do
        case $(readlink "$fd" 2>/dev/null) in "$folder"/*) return 0 ;; esac
    done
    return 1
}
interrupt() {
    local signal=$1 folder=$2 pid
    shift 2
    rm -rf "$folder"
    mkdir "$folder"
    echo old >"$folder/big.s3p"
    # A shell's background job ignores SIGINT: the program gets the default back.
    env --default-signal "$@" "$cli" touchstone "${design[@]}" --from 1 --to 30 \
        --points 300000 -o "$folder/big.s3p" 2>/dev/null &
    pid=$!
    until writing_into "$pid" "$folder"; do
        kill -0 $pid 2>/dev/null || { fail "$signal: the write ended before it was seen"; return; }
        sleep 0.01
    done
    kill -s "$signal" $pid
    wait $pid 2>/dev/null
}
for signal in INT TERM HUP PIPE KILL; do
    interrupt $signal "$work/signals"
    only "$work/signals" big.s3p
    [ "$(cat "$work/signals/big.s3p")" = old ] || fail "$signal: the old file changed"
done
# Without /proc the new file has a hidden name, removed on the same signals
# (a SIGKILL cannot be caught: there it stays).
# (The sanitizers' runtime cannot work without /proc: a sanitizer build
# leaves these cases to the plain one.)
if grep -q __asan_init "$cli"; then
    echo "note: a sanitizer build: the cases without /proc are left to the plain build"
elif [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
    hidden=(unshare --mount sh -c 'mount -t tmpfs none /proc && exec "$@"' sh)
    for signal in INT TERM HUP PIPE; do
        # The program's /proc entry stays readable from outside its namespace.
        interrupt $signal "$work/hidden" "${hidden[@]}"
        only "$work/hidden" big.s3p
        [ "$(cat "$work/hidden/big.s3p")" = old ] || fail "$signal without /proc: the old file changed"
    done
    rm -rf "$work/hidden" && mkdir "$work/hidden"
    "${hidden[@]}" "$cli" touchstone "${design[@]}" -o "$work/hidden/net.s3p" &&
        same "$work/hidden/net.s3p" || fail "without /proc: not written"
    only "$work/hidden" net.s3p
fi

[ $failures -eq 0 ] && echo "diplexer-cli -o: links, devices, FIFOs, sockets, modes and signals as expected"
exit $((failures > 0))
