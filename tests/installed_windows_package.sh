#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a user gets them, under Wine (WINEPREFIX, DISPLAY and
# the rest set by tools/run-windows-tests): the archive holds the two programs
# alone; the installer, run silently, puts the programs, its uninstaller, a Start-menu
# shortcut and its entry among the installed programs in place; the installed
# program starts and closes with exit code 0; the silent uninstaller leaves
# nothing behind.
#   installed_windows_package.sh PACKAGE_DIR WIN32_SESSION_EXE
set -euo pipefail
package=$1
session=$2
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
failures=0
check() {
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

setup=$(ls "$package"/diplexer-*-setup.exe)
archive=$(ls "$package"/diplexer-*-windows-x64.zip)
check "the archive holds diplexer.exe and diplexer-cli.exe alone" \
    test "$(unzip -Z1 "$archive" | sort | tr '\n' ' ')" = "diplexer-cli.exe diplexer.exe "

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Diplexer"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Диплексер.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Diplexer'
# The entry's values as the registry holds them (an export is UTF-16; a query
# writes in the console's code page, which has no Cyrillic here).
registered() {
    "$wine" reg export "$key" "$(winepath_of "$HOME/entry.reg")" /y >/dev/null 2>&1 &&
        iconv -f UTF-16 -t UTF-8 "$HOME/entry.reg" | tr -d '\r' | grep -qF "\"$1\"=\"$2"
}
winepath_of() { echo "Z:${1//\//\\}"; }

"$wine" "$setup" /S
check "the installer puts the program in Program Files\\Diplexer" \
    cmp "$folder/diplexer.exe" "$package/portable/diplexer.exe"
check "and diplexer-cli beside it" cmp "$folder/diplexer-cli.exe" "$package/portable/diplexer-cli.exe"
check "which designs as the window does" \
    bash -c "'$wine' '$folder/diplexer-cli.exe' design 10 50 60 4 | head -n 1 | grep -qx 'L1 0.199 мкгн'"
check "and its uninstaller" test -f "$folder/Uninstall.exe"
check "the Start-menu shortcut «Диплексер»" test -f "$shortcut"
check "the shortcut names the installed program" \
    grep -qa 'Program Files\\Diplexer\\diplexer.exe' "$shortcut"
check "the entry among the installed programs" registered DisplayName "Диплексер"
check "with its silent uninstaller" \
    registered QuietUninstallString '\"C:\\Program Files\\Diplexer\\Uninstall.exe\" /S'
check "the installed program starts and ends with exit code 0 when closed" \
    "$wine" "$session" 'C:\Program Files\Diplexer\diplexer.exe' wm-close

"$wine" "$folder/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself and returns at once.
for _ in $(seq 300); do
    [ -e "$folder" ] || [ -e "$shortcut" ] || break
    sleep 0.1
done
check "the uninstaller removes the program's folder" absent "$folder"
check "and the shortcut" absent "$shortcut"
check "and the entry among the installed programs" \
    bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"
[ "$failures" -eq 0 ]
