#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a user gets them, under Wine (WINEPREFIX, DISPLAY and
# the rest set by tools/run-windows-tests): the archive holds the two programs
# and the licence; the installer, run silently, puts the programs, the licence,
# its uninstaller, a Start-menu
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
source "$(dirname "$0")/windows_package_checks.sh"

setup=$(ls "$package"/diplexer-*-setup.exe)
archive=$(ls "$package"/diplexer-*-windows-x64.zip)
check "the archive holds diplexer.exe, diplexer-cli.exe and LICENSE.txt alone" \
    test "$(unzip -Z1 "$archive" | sort | tr '\n' ' ')" = "LICENSE.txt diplexer-cli.exe diplexer.exe "

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Diplexer"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Диплексер.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Diplexer'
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
    registered QuietUninstallString '\"C:\\Program Files\\Diplexer\\Uninstall.exe\" /AllUsers /S'
# The entry's size: the installed files' in KiB (each rounded).
estimated=$(registry_text "$key" | sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\).*/\1/p')
files_kib=$(($(cat "$folder"/* | wc -c) / 1024))
check "and its size, $((16#${estimated:-0})) KiB" test $((16#${estimated:-0} - files_kib)) -ge -4 -a \
    $((16#${estimated:-0} - files_kib)) -le 4
check "the licence beside the program" cmp "$folder/LICENSE.txt" "$package/portable/LICENSE.txt"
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
        test "$(ls "$folder" | tr '\n' ' ')" = "LICENSE.txt Uninstall.exe diplexer-cli.exe diplexer.exe "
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

uninstall() {  # FOLDER (Windows) [MODE]: run in place, so that it is over when it returns
    "$wine" "$command_line" "\"$1\\Uninstall.exe\" /${2:-AllUsers} /S _?=$1"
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

# For the current user alone: in the user's programs folder, the entry and the
# shortcut the user's own, nothing for all users.
"$wine" "$setup" /S /CurrentUser && status=0 || status=$?
check "installed for the current user alone (exit code $status)" test "$status" = 0
mine=$(find "$drive_c/users" -path '*/AppData/Local/Programs/Diplexer' -type d | head -1)
check "in the user's programs folder" test -n "$mine" -a -f "$mine/diplexer.exe"
check "with the licence" test -f "$mine/LICENSE.txt"
check "nothing in Program Files" absent "$folder"
check "no entry for all users" bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"
check "no shortcut for all users" absent "$shortcut"
user_shortcut=$(find "$drive_c/users" -path '*/Start Menu/Programs/Диплексер.lnk' | head -1)
check "the user's shortcut «Диплексер»" test -n "$user_shortcut"
key=${key/HKLM/HKCU}
mine_windows='C:'$(echo "${mine#"$drive_c"}" | tr / '\\')
check "the user's entry names the folder" registered InstallLocation "${mine_windows//\\/\\\\}"
check "and its silent uninstaller" registered QuietUninstallString \
    "\\\"${mine_windows//\\/\\\\}\\\\Uninstall.exe\\\" /CurrentUser /S"
check "the uninstaller ends with exit code 0" uninstall "$mine_windows" CurrentUser
rm -f "$mine/Uninstall.exe"
check "and leaves nothing of the program" \
    bash -c "[ -z \"\$(ls -A '$mine')\" ] && [ ! -e '$user_shortcut' ]"
check "and no entry" bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"
rm -rf "$mine"
key=${key/HKCU/HKLM}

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
