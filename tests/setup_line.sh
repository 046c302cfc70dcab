#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without root, the set-up prints the one command that installs what is
# missing: with sudo for a user of the sudo group where sudo is installed,
# with su otherwise. The printed line is then run as printed, against stand-ins
# for sudo, su and apt-get that record what they were asked to do.
#   setup_line.sh INSTALL_PACKAGES
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A stand-in bin folder: dpkg-query reports two packages missing, id answers
# for an ordinary user in the given groups, and the privileged commands log.
stand_ins() {  # DIR GROUPS WITH_SUDO
    mkdir -p "$1"
    printf '#!/bin/sh\ncase "$*" in *qt6-base-dev*|*ngspice*) exit 1;; esac\necho "install ok installed"\n' \
        >"$1/dpkg-query"
    printf '#!/bin/sh\ncase "$1" in -u) echo 1000;; -nG) echo "%s";; *) echo 1000;; esac\n' "$2" >"$1/id"
    # apt-get logs whether it ran as root, which only sudo and su grant.
    printf '#!/bin/sh\necho "apt-get $* ${AS_ROOT:-as the user}" >>"%s/log"\n' "$work" >"$1/apt-get"
    printf '#!/bin/sh\n[ "$1" = -c ] || exit 2\necho su >>"%s/log"\nAS_ROOT="as root" exec sh -c "$2"\n' \
        "$work" >"$1/su"
    if [ "$3" = yes ]; then
        printf '#!/bin/sh\necho sudo >>"%s/log"\nAS_ROOT="as root" exec "$@"\n' "$work" >"$1/sudo"
    fi
    chmod +x "$1"/*
}

check() {  # NAME GROUPS WITH_SUDO EXPECTED_PRIVILEGE
    local bin=$work/$1
    stand_ins "$bin" "$2" "$3"
    rm -f "$work/log"
    local out status=0
    out=$(PATH=$bin:/usr/bin:/bin "$script" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "$1: status $status, expected 1"
    # Exactly one line is a command, indented by two blanks.
    local commands
    commands=$(grep -c '^  ' <<<"$out" || true)
    [ "$commands" -eq 1 ] || fail "$1: $commands command lines in: $out"
    local line
    line=$(grep '^  ' <<<"$out" | sed 's/^  //')
    case "$line" in
        "$4 "*) ;;
        *) fail "$1: the command does not use $4: $line" ;;
    esac
    PATH=$bin:/usr/bin:/bin bash -c "$line" || fail "$1: the printed command failed: $line"
    grep -qx "apt-get update as root" "$work/log" ||
        fail "$1: no apt-get update as root in: $(cat "$work/log")"
    grep -qx "apt-get install -y qt6-base-dev ngspice as root" "$work/log" ||
        fail "$1: no install of the packages in: $(cat "$work/log")"
    grep -qx "$4" "$work/log" || fail "$1: $4 was not used"
    echo "$1: $line"
}

check sudo_user "user sudo" yes sudo
check no_sudo_installed "user sudo" no su
check not_in_sudo_group "user users" yes su
echo "PASS"
