#!/usr/bin/env bash
# The Windows installer, made by CPack from the build and checked under Wine as a Windows user
# meets it, in a Wine prefix of its own: it speaks Russian; it installs silently for all users
# and for the current user alone; each install has its files, its Start-menu entry (which
# starts the program) and its entry among the installed programs, in Russian; installing again
# replaces the earlier install; the uninstaller's window is Russian; the uninstall leaves no
# file, entry or registry key behind.
# Usage: installer-test.sh BUILD_FOLDER INSTALLER.exe FOLDER, in a Russian locale
# (private-x.sh and wine-prefix.sh stand beside it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
installer=$2
dir=$3
fail() { echo "FAIL: the installer: $*"; exit 1; }

rm -f "$installer"
(cd "$build" && cpack -G NSIS >/dev/null) || fail "cpack could not make it"
[ -f "$installer" ] || fail "cpack made no $installer"
echo "the installer: $installer ($(du -h "$installer" | cut -f1))"
# An X server of its own, where no other test's window has the program's title.
source "$here/private-x.sh"
source "$here/wine-prefix.sh"
mkdir -p "$dir"
start_private_x "$dir" || fail "no X server"
trap 'wineserver -k 2>/dev/null; kill "$x_server" 2>/dev/null' EXIT
use_wine_prefix "$dir/wineprefix" --anew

# A window of exactly this title within 30 s; then every program of the prefix is ended.
window_comes_up() {
    local found=""
    for _ in $(seq 150); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && break
        sleep 0.2
    done
    wineserver -k || true
    wineserver -w
    [ -n "$found" ]
}
unix_path() { winepath -u "$1" 2>/dev/null; }
# What Windows' console programs print, in UTF-8: they write the OEM code page of the Russian
# locale that the Windows pass runs in.
console() { wine "$@" 2>/dev/null | iconv -f CP866 -t UTF-8 | tr -d '\r'; }
windows_variable() { console cmd /c echo "%$1%"; }
# The names of a registry key's subkeys, one per line (nothing when it is absent): reg prints
# the key's full name, its values, and then its subkeys' full names.
subkeys() { console reg query "$1" | grep '^HKEY_' | tail -n +2 | sed 's/.*\\//'; }
value_of() { console reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }

# No administrator rights asked of a standard user: the manifest asks for the highest rights
# the user has, not for an administrator's.
grep -aq 'level="highestAvailable"' "$installer" || fail "asks for administrator rights"

wine "$installer" >/dev/null 2>&1 &
window_comes_up "Установка Лесомер" || fail "showed no Russian window"

software_before=$(subkeys 'HKCU\Software'; subkeys 'HKLM\Software')

for mode in AllUsers CurrentUser; do
    if [ $mode = AllUsers ]; then
        root=HKLM other=HKCU
        folder="$(windows_variable ProgramFiles)\\Лесомер"
        menu="$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
    else
        root=HKCU other=HKLM
        folder="$(windows_variable LOCALAPPDATA)\\Programs\\Лесомер"
        menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
    fi
    entry="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\lesomer"
    unix_folder=$(unix_path "$folder")
    unix_menu=$(unix_path "$menu")

    # Installed twice: the second install replaces the first.
    for _ in 1 2; do
        wine "$installer" /S /$mode && wineserver -w
    done
    for file in lesomer.exe Qt6Core.dll plugins/platforms/qwindows.dll translations/qtbase_ru.qm \
        Uninstall.exe; do
        [ -f "$unix_folder/$file" ] || fail "$mode: no $folder\\$file"
    done
    [ -f "$unix_menu/Лесомер.lnk" ] || fail "$mode: no Start-menu entry in $menu"
    # One entry, named in Russian; no folder, and no English "Uninstall" beside it.
    stray=$(find "$unix_menu" -maxdepth 2 \( -iname 'uninstall.lnk' -o -name 'Лесомер' -type d \))
    [ -z "$stray" ] || fail "$mode: the Start menu holds $stray"

    [ "$(value_of "$entry" DisplayName)" = "Лесомер" ] || fail "$mode: no entry in $root"
    [ "$(value_of "$entry" Publisher)" = "Разработчики Лесомера" ] || fail "$mode: the publisher"
    [ "$(value_of "$entry" DisplayIcon)" = "$folder\\lesomer.exe" ] || fail "$mode: the icon"
    [ "$(value_of "$entry" InstallLocation)" = "$folder" ] || fail "$mode: the location"
    [ -z "$(subkeys "$other\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" \
        | grep -ix lesomer)" ] || fail "$mode: an entry in $other as well"

    # Started from its Start-menu entry, as a user starts it.
    wine start /unix "$unix_menu/Лесомер.lnk" >/dev/null 2>&1 &
    window_comes_up "Лесомер" || fail "$mode: the Start-menu entry started no program"

    # The uninstaller as the installed-programs list starts it: first its window, then quietly.
    uninstall=$(value_of "$entry" UninstallString)
    [ "$uninstall" = "\"$folder\\Uninstall.exe\" /$mode" ] || fail "$mode: the uninstall: $uninstall"
    wine "$folder\\Uninstall.exe" /$mode >/dev/null 2>&1 &
    window_comes_up "Удаление Лесомер" || fail "$mode: the uninstaller showed no Russian window"
    quiet=$(value_of "$entry" QuietUninstallString)
    [ "$quiet" = "\"$folder\\Uninstall.exe\" /S /$mode" ] || fail "$mode: the quiet uninstall"
    wine "$folder\\Uninstall.exe" /S /$mode && wineserver -w
    for _ in $(seq 50); do [ -e "$unix_folder" ] || break; sleep 0.2; done
    [ ! -e "$unix_folder" ] || fail "$mode: the uninstall left $(find "$unix_folder" | head -3)"
    [ ! -e "$unix_menu/Лесомер.lnk" ] || fail "$mode: the uninstall left the Start-menu entry"
    [ -z "$(subkeys "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" \
        | grep -ix lesomer)" ] || fail "$mode: the uninstall left the entry"
done

# Nothing of the program's is left in the registry: no publisher's key and no settings.
software_after=$(subkeys 'HKCU\Software'; subkeys 'HKLM\Software')
[ "$software_after" = "$software_before" ] \
    || fail "the registry keeps $(diff <(echo "$software_before") <(echo "$software_after") | grep '^>')"
echo "The installer speaks Russian; it installs silently for all users and for the current user"
echo "alone; the Start-menu entry starts the program; it uninstalls and leaves nothing behind"
