#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows Installer package as an administrator deploys it, under Wine
# (WINEPREFIX, DISPLAY and the rest set by tools/run-windows-tests): installed
# silently (msiexec /i /qn), it puts the programs and the licence in Program
# Files\Diplexer, the Start-menu shortcut «Диплексер» and one entry among the
# installed programs, «Диплексер» with its version, in place; a package of a
# newer version replaces it (one entry, the new version, the new files); an
# older one is refused and changes nothing; removed silently (msiexec /x /qn),
# it leaves nothing behind. Over an install of the setup .exe for all users it
# is refused and changes nothing, and so is the setup .exe over it.
#   installed_windows_msi.sh PACKAGE_DIR WIN32_SESSION_EXE COMMAND_LINE_EXE
set -euo pipefail
package=$1
session=$2
command_line=$3
tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/windows_package_checks.sh"

msi=$(ls "$package"/diplexer-*-windows-x64.msi)
version=$(basename "$msi" | sed -E 's/^diplexer-(.*)-windows-x64\.msi$/\1/')
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Diplexer"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The package's strings in the code page it declares.
summary() { msiinfo suminfo "$msi" | iconv -f CP1251 -t UTF-8; }
check "the package's strings are in code page 1251" \
    grep -qa $'^1251\t_ForceCodepage' <(msiinfo export "$msi" _ForceCodepage)
check "its summary's title «Диплексер», in that code page" grep -qx 'Subject: Диплексер' <(summary)
check "its summary's author «Зорвин2»" grep -qx 'Author: Зорвин2' <(summary)
# The programs as versioned files (their version information's), the licence
# not.
check "the programs' file versions, $version.0" test "$(msiinfo export "$msi" File |
    awk -F '\t' 'NR > 3 { print $3 "=" $5 }' | sort | tr '\n' ' ')" = \
    "LICENSE.txt= diplexer-cli.exe=$version.0 diplexer.exe=$version.0 "

# The entries among the installed programs named «Диплексер», one a line.
entries() {
    registry_text "$uninstall" |
        awk '/^\[/ { section = $0 } $0 == "\"DisplayName\"=\"Диплексер\"" { print section }' |
        sed -E 's/^\[HKEY_LOCAL_MACHINE\\(.*)\]$/HKLM\\\1/'
}
# The one entry named «Диплексер», as $key; fails where there is none or more.
one_entry() {
    key=$(entries)
    [ -n "$key" ] && [ "$(wc -l <<<"$key")" = 1 ]
}
no_entry() { [ -z "$(entries)" ]; }
# Whatever fails, the next run finds no product of the package installed.
remove_products() {
    local product
    for product in $(entries | grep -o '{[0-9A-F-]*}$'); do
        "$wine" msiexec /x "$product" /qn || true
    done
}
trap remove_products EXIT
# Whether the entry $key holds the value LINE, as an export writes it.
holds() { registry_text "$key" | grep -qxF "$1"; }
# The Start-menu shortcuts, all users' and each user's.
shortcuts() {
    find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/Programs/*' -name '*.lnk' |
        sort
}
added_shortcuts() { comm -13 <(echo "$before") <(shortcuts); }
msiexec() {  # ACTION PACKAGE: msiexec's exit code on its standard output
    "$wine" msiexec "$1" "$(winepath_of "$2")" /qn && echo 0 || echo $?
}
# The installed files are those of the folder FROM, and nothing else.
installed_from() {
    cmp "$folder/diplexer.exe" "$1/diplexer.exe" &&
        cmp "$folder/diplexer-cli.exe" "$1/diplexer-cli.exe" &&
        cmp "$folder/LICENSE.txt" "$1/LICENSE.txt" &&
        test "$(ls "$folder" | tr '\n' ' ')" = "LICENSE.txt diplexer-cli.exe diplexer.exe "
}

before=$(shortcuts)
check "before: no program" absent "$folder"
check "and no entry «Диплексер»" no_entry
status=$(msiexec /i "$msi")
check "msiexec /i … /qn installs (exit code $status)" test "$status" = 0
check "the programs and the licence in Program Files\\Diplexer" installed_from "$package/portable"
# Windows puts the shortcut of a package for all users in all users' Start
# menu; Wine's Windows Installer puts it in the installing user's.
shortcut=$(added_shortcuts)
check "one new shortcut, «Диплексер» in a Start menu" grep -qxE \
    "$drive_c/(ProgramData|users/[^/]+/AppData/Roaming)/Microsoft/Windows/Start Menu/Programs/Диплексер\\.lnk" \
    <<<"$shortcut"
check "it starts the installed program" grep -qa 'Program Files\\Diplexer\\diplexer.exe' "$shortcut"
check "one entry among the installed programs, «Диплексер»" one_entry
check "its version $version" holds "\"DisplayVersion\"=\"$version\""
check "its publisher «Зорвин2»" holds '"Publisher"="Зорвин2"'
check "its folder" holds '"InstallLocation"="C:\\Program Files\\Diplexer\\"'
check "nothing to modify" holds '"NoModify"=dword:00000001'
check "nor to repair" holds '"NoRepair"=dword:00000001'
setup=$(ls "$package"/diplexer-*-setup.exe)
"$wine" "$setup" /S /AllUsers && status=0 || status=$?
check "the setup .exe for all users over it is refused (exit code $status)" test "$status" = 4
check "and changes no file" installed_from "$package/portable"
check "nor the entries" one_entry
check "nor the shortcuts" test "$(added_shortcuts)" = "$shortcut"
check "the installed program starts and ends with exit code 0 when closed" \
    "$wine" "$session" 'C:\Program Files\Diplexer\diplexer.exe' wm-close

# A newer version over it: the same package with the version's last part one
# higher, built from marked copies of the files.
newer=${version%.*}.$((${version##*.} + 1))
mkdir -p "$HOME/newer"
for file in diplexer.exe diplexer-cli.exe LICENSE.txt; do
    cp "$package/portable/$file" "$HOME/newer/$file"
    echo "version $newer" >>"$HOME/newer/$file"
done
newer_msi=$HOME/newer/diplexer-$newer-windows-x64.msi
"$tests/../tools/make-windows-msi" "$newer" "$HOME/newer/diplexer.exe" \
    "$HOME/newer/diplexer-cli.exe" "$HOME/newer/LICENSE.txt" "$newer_msi"
first_key=$key
status=$(msiexec /i "$newer_msi")
check "version $newer installs over version $version (exit code $status)" test "$status" = 0
check "and replaces its files" installed_from "$HOME/newer"
check "one entry still" one_entry
check "of version $newer" holds "\"DisplayVersion\"=\"$newer\""
check "a product of its own" test "$key" != "$first_key"
check "one shortcut still, the same" test "$(added_shortcuts)" = "$shortcut"

status=$(msiexec /i "$msi")
check "version $version over version $newer is refused (exit code $status)" test "$status" != 0
check "and changes no file" installed_from "$HOME/newer"
check "nor the entry" holds "\"DisplayVersion\"=\"$newer\""
check "which stays one" one_entry

status=$(msiexec /x "$newer_msi")
check "msiexec /x … /qn removes it (exit code $status)" test "$status" = 0
check "the programs and their folder" absent "$folder"
check "the shortcut" absent "$shortcut"
check "and the entry" no_entry
check "and its key" bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"
rm -rf "$HOME/newer"

# Over the setup .exe's install (its files marked): refused, nothing changed.
"$wine" "$setup" /S
for file in diplexer.exe diplexer-cli.exe LICENSE.txt; do
    echo "a mark" >>"$folder/$file"
done
cp -r "$folder" "$HOME/setup-exe"
status=$(msiexec /i "$msi")
check "over the setup .exe's install the package is refused (exit code $status)" \
    test "$status" != 0
check "and changes no file" diff -r "$folder" "$HOME/setup-exe"
check "nor the setup .exe's entry, which stays the one" \
    test "$(entries)" = 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Diplexer'
check "nor its shortcut" test "$(added_shortcuts)" = "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Диплексер.lnk"
"$wine" "$command_line" '"C:\Program Files\Diplexer\Uninstall.exe" /AllUsers /S _?=C:\Program Files\Diplexer'
rm -rf "$folder" "$HOME/setup-exe"
[ "$failures" -eq 0 ]
