#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a user gets them, under Wine (WINEPREFIX, DISPLAY and
# the rest set by tools/run-windows-tests): the archive holds the two programs
# alone; the installer, run silently, puts the programs, its uninstaller, a Start-menu
# shortcut and its entry among the installed programs in place; the installed
# program starts and closes with exit code 0; the silent uninstaller leaves
# nothing behind. With the program running, a silent upgrade and the silent
# uninstaller end with a non-zero exit code and change nothing; installed to
# a folder of the user's choice (Cyrillic, blanks), an upgrade goes there and
# leaves one copy; into a folder that cannot be made, the installer ends with a
# non-zero exit code and registers nothing.
#   installed_windows_package.sh PACKAGE_DIR WIN32_SESSION_EXE COMMAND_LINE_EXE
set -euo pipefail
package=$1
session=$2
command_line=$3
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
# Whether the shortcut holds TEXT, in UTF-16 (at either byte's place) or in bytes.
shortcut_names() {
    grep -qaF "$1" "$shortcut" && return 0
    local skip
    for skip in 1 2; do
        tail -c +"$skip" "$shortcut" | iconv -c -f UTF-16LE -t UTF-8 2>/dev/null | grep -qaF "$1" && return 0
    done
    return 1
}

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

# With the program running: the silent upgrade and the silent uninstaller (run
# in place, "_?=", to wait for its exit code) refuse, and touch no file (the
# marked programs stay as they are).
setup_path=$(winepath_of "$setup")
for program in diplexer.exe diplexer-cli.exe; do
    echo "a mark" >>"$folder/$program"
    cp "$folder/$program" "$HOME/marked-$program"
done
unchanged() {
    cmp "$folder/diplexer.exe" "$HOME/marked-diplexer.exe" &&
        cmp "$folder/diplexer-cli.exe" "$HOME/marked-diplexer-cli.exe" &&
        test "$(ls "$folder" | tr '\n' ' ')" = "Uninstall.exe diplexer-cli.exe diplexer.exe "
}
while_running() {
    "$wine" "$session" 'C:\Program Files\Diplexer\diplexer.exe' wm-close "$1" |
        sed -n 's/^command exit code //p' | tr -d '\r'
}
status=$(while_running "\"$setup_path\" /S")
check "with the program running a silent upgrade fails (exit code $status)" \
    test "${status:-0}" != 0
check "and changes no file" unchanged
status=$(while_running '"C:\Program Files\Diplexer\Uninstall.exe" /S _?=C:\Program Files\Diplexer')
check "with the program running the silent uninstaller fails (exit code $status)" \
    test "${status:-0}" != 0
check "and leaves the program" test -f "$folder/diplexer.exe" -a -f "$folder/diplexer-cli.exe"
check "and its entry" registered DisplayName "Диплексер"

# A file the upgrade cannot replace (held open by a program using it): a
# non-zero exit code, the old files in place, nothing half-copied beside them.
"$wine" "$command_line" --holding 'C:\Program Files\Diplexer\diplexer-cli.exe' \
    "\"$setup_path\" /S" && status=0 || status=$?
check "with diplexer-cli.exe held open a silent upgrade fails (exit code $status)" \
    test "$status" != 0
check "and leaves the old files, and nothing else" unchanged
check "and the entry" registered DisplayName "Диплексер"

uninstall() {  # FOLDER (Windows): run in place, so that it is over when it returns
    "$wine" "$command_line" "\"$1\\Uninstall.exe\" /S _?=$1"
}
check "the uninstaller ends with exit code 0" uninstall 'C:\Program Files\Diplexer'
rm -f "$folder/Uninstall.exe"  # run in place, it cannot remove itself
rmdir "$folder" 2>/dev/null || true
check "the uninstaller removes the program" absent "$folder/diplexer.exe"
check "and the shortcut" absent "$shortcut"
check "and the entry among the installed programs" \
    bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"

# Installed where the user chose, upgraded there: one copy.
chosen='C:\Программы и данные\Мой Диплексер'
chosen_unix="$drive_c/Программы и данные/Мой Диплексер"
check "installed to $chosen" "$wine" "$command_line" "\"$setup_path\" /S /D=$chosen"
check "the program is there" cmp "$chosen_unix/diplexer.exe" "$package/portable/diplexer.exe"
check "the entry names that folder" registered InstallLocation "${chosen//\\/\\\\}"
check "an upgrade ends with exit code 0" "$wine" "$command_line" "\"$setup_path\" /S"
check "and goes to the same folder" absent "$folder"
check "which holds the program" cmp "$chosen_unix/diplexer.exe" "$package/portable/diplexer.exe"
check "the entry still names it" registered InstallLocation "${chosen//\\/\\\\}"
check "the shortcut names it" shortcut_names 'Мой Диплексер'
check "the uninstaller ends with exit code 0" uninstall "$chosen"
rm -f "$chosen_unix/Uninstall.exe"
check "and leaves nothing of the program" \
    bash -c "[ -z \"\$(ls -A '$chosen_unix')\" ] && [ ! -e '$shortcut' ]"
rm -rf "$drive_c/Программы и данные"

# A folder that cannot be made (a file stands where it would be): a non-zero
# exit code, no other folder taken instead, nothing registered, no shortcut.
: >"$drive_c/locked"
"$wine" "$setup" /S '/D=C:\locked\Diplexer' && status=0 || status=$?
check "into a folder that cannot be made the installer fails (exit code $status)" \
    test "$status" != 0
check "and registers nothing" bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"
check "and makes no shortcut" absent "$shortcut"
check "and installs nothing anywhere" test -z "$(find "$drive_c" -iname 'diplexer*.exe*')"
rm -f "$drive_c/locked"
[ "$failures" -eq 0 ]
