#!/usr/bin/env bash
# The Windows installer, made by CPack from the build and checked under Wine as a Windows user
# meets it, in a Wine prefix of its own: its pages, its question on cancelling and the
# uninstaller's pages say what they say in correct Russian (read from the windows with
# windowtexts.exe), and its finish page starts the program; it installs silently for all users
# and for the current user alone; each install has its files, its Start-menu entry (which
# starts the program) and its entry among the installed programs, in Russian; installing again
# replaces the earlier install, and installing in the other mode removes the install in the
# first; while the program runs, neither installing again nor uninstalling changes anything, and
# each asks for the program to be closed; the uninstall leaves no file, folder, entry or
# registry key behind that was not there.
# Usage: installer-test.sh BUILD_FOLDER INSTALLER.exe FOLDER WINDOWTEXTS.exe HOLDFILE.exe, in a
# Russian locale
# (lib/private-x.sh and lib/wine-prefix.sh beside it)
set -Eeuo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
installer=$2
dir=$3
helper=$4
holder=$5
# On standard error, so that a failure inside a command substitution is seen too.
fail() { echo "FAIL: the installer: $*" >&2; exit 1; }
trap 'echo "FAIL: the installer: the command at line $LINENO failed" >&2' ERR

rm -f "$installer"
# Unsigned, whatever the caller's environment names (the signed one is made further on).
(cd "$build" && env -u LESOMER_SIGN_CERTIFICATE -u LESOMER_SIGN_KEY cpack -G NSIS >/dev/null) \
    || fail "cpack could not make it"
[ -f "$installer" ] || fail "cpack made no $installer"
echo "the installer: $installer ($(du -h "$installer" | cut -f1))"
# Its name carries the version that names the build: the project's with the number of commits of
# the checkout, which the entry carries too.
version=$(basename "$installer" | sed -n 's/^lesomer-\(.*\)-win64\.exe$/\1/p')
commits=$(git -C "$here/.." rev-list --count HEAD 2>/dev/null || true)
if [ -n "$commits" ]; then
    [ "${version##*.}" = "$commits" ] || fail "its name says $version, the checkout has $commits commits"
fi
# An X server of its own, where no other test's window has the program's title.
source "$here/lib/private-x.sh"
source "$here/lib/wine-prefix.sh"
mkdir -p "$dir"
start_private_x "$dir" || fail "no X server"
trap 'wineserver -k 2>/dev/null; kill "$x_server" 2>/dev/null' EXIT
use_wine_prefix "$dir/wineprefix" --anew

# Whether a window of exactly this title is shown within 30 s; whether it is gone within 30 s.
window_shown() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
window_gone() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
# A window of exactly this title within 30 s; then every program of the prefix is ended.
window_comes_up() {
    local status=0
    window_shown "$1" || status=1
    wineserver -k || true
    wineserver -w
    return $status
}
unix_path() { winepath -u "$1" 2>/dev/null; }
# What Windows' console programs print, in UTF-8: they write the OEM code page of the Russian
# locale that the Windows pass runs in.
console() { wine "$@" 2>/dev/null | iconv -f CP866 -t UTF-8 | tr -d '\r'; }
windows_variable() { console cmd /c echo "%$1%"; }
# The names of a registry key's subkeys, one per line (nothing when it is absent): reg prints
# the key's full name (not always: not for a key without values), its values, and its subkeys'
# full names.
subkeys() {
    local full
    full=$(sed 's/^HKCU/HKEY_CURRENT_USER/; s/^HKLM/HKEY_LOCAL_MACHINE/' <<<"$1")
    console reg query "$1" | grep -iF -- "$full\\" | sed 's/.*\\//'
}
value_of() { console reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }

# No administrator rights asked of a standard user: the manifest asks for the highest rights
# the user has, not for an administrator's.
grep -aq 'level="highestAvailable"' "$installer" || fail "asks for administrator rights"

caption="Установка программы «Лесомер»"
uncaption="Удаление программы «Лесомер»"
# What the enabled window of that title shows now, a line a control; with --press ID, that
# button is pressed after.
shows() { wine "$helper" "$@" 2>/dev/null | tr -d '\r'; }
press() { shows "$1" --press "$2" >/dev/null || fail "no window \"$1\" to press $2 in"; }
# Waits (two minutes at most) until the window shows a line holding the text, and finds none of
# the texts NSIS's own Russian has wrong: the name after a noun as it stands ("Установка
# Лесомер"), no blank after a closing quote ("Готово"для), a size with a decimal point ("25.2
# Мбайт").
page_shows() {
    local seen="" deadline=$((SECONDS + 120))
    while :; do
        seen=$(shows "$1" || true)
        grep -qF -- "$2" <<<"$seen" && break
        [ $SECONDS -lt $deadline ] || break
        sleep 0.5
    done
    grep -qF -- "$2" <<<"$seen" || fail "the window \"$1\" did not show \"$2\"; it showed: $seen"
    ! grep -E '(становк[аиу]|далени[еяю]|файлов|мастер[а]?) Лесомер|"[^"]*"[^ .,]|[0-9]\.[0-9] [КМГ]байт' <<<"$seen" \
        || fail "the window \"$1\" speaks Russian badly: $seen"
}

# The installer's pages from its welcome to Install, which is pressed.
through_pages() {
    page_shows "$caption" "Программа «Лесомер» будет установлена на ваш компьютер."
    press "$caption" 1
    page_shows "$caption" "Выберите, для каких пользователей устанавливать программу «Лесомер»."
    press "$caption" 1
    page_shows "$caption" "Выберите папку для установки программы «Лесомер»."
    press "$caption" 1
}
# The page of an install that stopped, under the installer's plain title; closed with Cancel.
stopped_page() {
    page_shows "$caption" "Установка прервана"
    page_shows "$caption" "Установка отменена."
    press "$caption" 2
    window_gone "$caption" || true # what it left is checked after
}

# Fails, naming what is still there, where the path is not gone within 10 s.
gone() {
    for _ in $(seq 50); do [ -e "$1" ] || return 0; sleep 0.2; done
    fail "$2 $(find "$1" | head -3)"
}
# The file held open by another program (holdfile.exe) until release.
hold() {
    : >"$dir/held"
    wine "$holder" "$1" >"$dir/held" 2>/dev/null &
    for _ in $(seq 150); do grep -q '^held' "$dir/held" && break; sleep 0.2; done
    grep -q '^held' "$dir/held" || fail "holdfile.exe holds no $1"
}
release() {
    wine taskkill /f /im holdfile.exe >/dev/null 2>&1 || true
    wineserver -w
}

# Local application data and the entries of the installed programs, as they were before.
local_before=$(ls -A "$(unix_path "$(windows_variable LOCALAPPDATA)")")
entries_before=$(subkeys 'HKCU\Software\Microsoft\Windows\CurrentVersion')

# The installer as a user meets it: its pages and their texts, Cancel and its question (answered
# No), the install, and the finish page, which starts the program.
wine "$installer" >/dev/null 2>&1 &
page_shows "$caption" "Вас приветствует мастер установки программы «Лесомер»"
page_shows "$caption" "Программа «Лесомер» будет установлена на ваш компьютер."
press "$caption" 2
page_shows "$caption" "Вы действительно хотите отменить установку программы «Лесомер»?"
press "$caption" 7
page_shows "$caption" "Вас приветствует мастер установки программы «Лесомер»"
press "$caption" 1
page_shows "$caption" "Выберите, для каких пользователей устанавливать программу «Лесомер»."
press "$caption" 1
page_shows "$caption" "Выберите папку для установки программы «Лесомер»."
# What the program needs on the disk and what the drive has, with a decimal comma.
space=$(shows "$caption" | grep -E '^(Требуется|Доступно) на диске: ' || true)
grep -qE '^Требуется на диске: [1-9][0-9]*,[0-9] Мбайт$' <<<"$space" \
    || fail "the folder page's space needed: $space"
grep -qE '^Доступно на диске: [0-9]+,[0-9] [КМГ]байт$' <<<"$space" \
    || fail "the folder page's space available: $space"
echo "the folder page: $(tr '\n' ' ' <<<"$space")"
# A folder on a drive with no room (Wine's drive P: here is /proc, which has no free block): the
# page says so and Install takes no click; back in the folder for all users it does again.
ln -sfn /proc "$WINEPREFIX/dosdevices/p:"
shows "$caption" --type 1019 'P:\Лесомер' >/dev/null || fail "no folder page to type into"
page_shows "$caption" "Доступно на диске: 0,0 Кбайт"
page_shows "$caption" "(disabled) &Установить"
shows "$caption" --type 1019 "$(windows_variable ProgramFiles)\\Лесомер" >/dev/null
shows "$caption" | grep -qx '&Установить' || fail "Install takes no click in the folder for all users"
rm "$WINEPREFIX/dosdevices/p:"
press "$caption" 1
page_shows "$caption" "Завершение работы мастера установки программы «Лесомер»"
page_shows "$caption" "Установка программы «Лесомер» выполнена."
page_shows "$caption" "Нажмите кнопку «Готово» для выхода из программы установки."
page_shows "$caption" "[x] Запустить Лесомер"
press "$caption" 1
window_comes_up "Лесомер" || fail "the finish page started no program"
# And the uninstaller's pages.
wine "$(windows_variable ProgramFiles)\\Лесомер\\Uninstall.exe" /AllUsers >/dev/null 2>&1 &
page_shows "$uncaption" "Удаление программы «Лесомер» с компьютера."
page_shows "$uncaption" "Программа «Лесомер» будет удалена с вашего компьютера."
press "$uncaption" 1
page_shows "$uncaption" "Завершение работы мастера удаления программы «Лесомер»"
page_shows "$uncaption" "Программа «Лесомер» удалена с вашего компьютера."
page_shows "$uncaption" "Нажмите кнопку «Готово» для выхода из программы удаления."
press "$uncaption" 1
wineserver -w
[ ! -e "$(unix_path "$(windows_variable ProgramFiles)\\Лесомер")" ] \
    || fail "the uninstaller's pages left the program's folder"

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
    for file in lesomer.exe lesomer_printer.dll Qt6Core.dll plugins/platforms/qwindows.dll \
        translations/qtbase_ru.qm Uninstall.exe; do
        [ -f "$unix_folder/$file" ] || fail "$mode: no $folder\\$file"
    done
    [ -f "$unix_menu/Лесомер.lnk" ] || fail "$mode: no Start-menu entry in $menu"
    # One entry, named in Russian; no folder, and no English "Uninstall" beside it.
    stray=$(find "$unix_menu" -maxdepth 2 \( -iname 'uninstall.lnk' -o -name 'Лесомер' -type d \))
    [ -z "$stray" ] || fail "$mode: the Start menu holds $stray"

    [ "$(value_of "$entry" DisplayName)" = "Лесомер" ] || fail "$mode: no entry in $root"
    [ "$(value_of "$entry" Publisher)" = "Разработчики Лесомера" ] || fail "$mode: the publisher"
    [ "$(value_of "$entry" DisplayVersion)" = "$version" ] || fail "$mode: the version"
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
    window_comes_up "$uncaption" || fail "$mode: the uninstaller showed no Russian window"
    quiet=$(value_of "$entry" QuietUninstallString)
    [ "$quiet" = "\"$folder\\Uninstall.exe\" /S /$mode" ] || fail "$mode: the quiet uninstall"
    wine "$folder\\Uninstall.exe" /S /$mode && wineserver -w
    gone "$unix_folder" "$mode: the uninstall left"
    [ ! -e "$unix_menu/Лесомер.lnk" ] || fail "$mode: the uninstall left the Start-menu entry"
    [ -z "$(subkeys "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" \
        | grep -ix lesomer)" ] || fail "$mode: the uninstall left the entry"
done

# While the program runs: installing again, in the same mode or the other, and uninstalling,
# quietly or not, change nothing and say so (quietly, by exit code 3); once the program has
# ended, each goes on. For the current user alone: that folder's path has no blank, so that the
# uninstaller can be told to run where it is (_?=, which takes no quotes) and give its exit code.
wine "$installer" /S /CurrentUser && wineserver -w
folder="$(windows_variable LOCALAPPDATA)\\Programs\\Лесомер"
unix_folder=$(unix_path "$folder")
entry="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\lesomer"
unix_menu=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
wine "$folder\\lesomer.exe" >/dev/null 2>&1 &
window_shown "Лесомер" || fail "the installed program did not start"
files=$(cd "$unix_folder" && find . | sort)
unchanged() {
    [ "$(cd "$unix_folder" && find . | sort)" = "$files" ] || fail "$1 changed the install's files"
    [ "$(value_of "$entry" DisplayName)" = "Лесомер" ] || fail "$1 removed the entry"
    [ -f "$unix_menu/Лесомер.lnk" ] || fail "$1 removed the Start-menu entry"
}
# Run quietly while the program runs: ends with the exit code 3 and changes nothing.
refused() {
    local status=0
    wine "$@" >/dev/null 2>&1 || status=$?
    [ "$status" = 3 ] || fail "quietly, with the program running: $* ended with $status"
    unchanged "$*"
}
refused "$installer" /S /CurrentUser
refused "$installer" /S /AllUsers
refused "$folder\\Uninstall.exe" /S /CurrentUser "_?=$folder"
wine "$folder\\Uninstall.exe" /CurrentUser >/dev/null 2>&1 &
page_shows "$uncaption" "Программа «Лесомер» запущена. Закройте ее и нажмите «Повтор»."
press "$uncaption" 2
window_gone "$uncaption" || true # what it left is checked next
unchanged "the uninstaller's Cancel"
# The installer's pages up to Install, again for the current user and switching to all users,
# where it asks the same; Retry while the program still runs asks again, and Cancel changes
# nothing.
for switch in /CurrentUser /AllUsers; do
    wine "$installer" $switch >/dev/null 2>&1 &
    through_pages
    page_shows "$caption" "Программа «Лесомер» запущена. Закройте ее и нажмите «Повтор»."
    unchanged "the installer's question ($switch)"
    press "$caption" 4
    page_shows "$caption" "Программа «Лесомер» запущена. Закройте ее и нажмите «Повтор»."
    press "$caption" 2
    window_gone "$caption" || true # what it left is checked next
    unchanged "the installer's Cancel ($switch)"
done
wine taskkill /f /im lesomer.exe >/dev/null 2>&1 || true
wineserver -w
# Installing for all users over this install and answering No to its removal: the install stops
# under its own title and says so, and this install stays as it was.
wine "$installer" /AllUsers >/dev/null 2>&1 &
through_pages
page_shows "$caption" "Программа «Лесомер» уже установлена только для вас, в папке $folder. Удалить ее оттуда и установить программу для всех пользователей этого компьютера?"
press "$caption" 7
stopped_page
unchanged "the installer stopped by No"
[ ! -e "$(unix_path "$(windows_variable ProgramFiles)\\Лесомер")" ] \
    || fail "the installer stopped by No made the folder for all users"
[ -z "$(subkeys "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" | grep -ix lesomer)" ] \
    || fail "the installer stopped by No made an entry for all users"
# A file of the install held open by another program: installing again, in either mode, and
# uninstalling say that they could not remove it and keep its entry and its uninstaller (quietly:
# the exit code 4); once the file is free, the uninstall from the entry removes everything (below).
hold "$folder\\Qt6Core.dll"
kept() {
    [ "$(value_of "$entry" DisplayName)" = "Лесомер" ] || fail "$1 removed the entry"
    [ -f "$unix_folder/Uninstall.exe" ] || fail "$1 removed the uninstaller"
}
for mode in CurrentUser AllUsers; do
    status=0
    wine "$installer" /S /$mode >/dev/null 2>&1 || status=$?
    [ "$status" = 4 ] || fail "quietly, with a file held: the install for $mode ended with $status"
    kept "the install for $mode with a file held"
done
[ -z "$(subkeys "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" | grep -ix lesomer)" ] \
    || fail "the install for all users with a file held made an entry"
wine "$installer" >/dev/null 2>&1 &
through_pages
page_shows "$caption" "Не удалось удалить программу «Лесомер» из папки $folder: ее файлы заняты. Закройте все программы и запустите установку снова."
press "$caption" 1
stopped_page
kept "the install with a file held"
status=0
wine "$folder\\Uninstall.exe" /S /CurrentUser "_?=$folder" >/dev/null 2>&1 || status=$?
[ "$status" = 4 ] || fail "quietly, with a file held: the uninstall ended with $status"
kept "the quiet uninstall with a file held"
wine "$folder\\Uninstall.exe" /CurrentUser >/dev/null 2>&1 &
page_shows "$uncaption" "Программа «Лесомер» будет удалена с вашего компьютера."
press "$uncaption" 1
page_shows "$uncaption" "Программу «Лесомер» не удалось удалить полностью: ее файлы в папке $folder заняты."
press "$uncaption" 1
page_shows "$uncaption" "Удаление прервано"
page_shows "$uncaption" "Удаление не завершено."
press "$uncaption" 2
window_gone "$uncaption" || true # what it left is checked next
kept "the uninstall with a file held"
release
wine "$folder\\Uninstall.exe" /S /CurrentUser && wineserver -w
gone "$unix_folder" "the uninstall, once the program ended, left"
[ -z "$(subkeys "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" | grep -ix lesomer)" ] \
    || fail "the uninstall, once the program ended, left the entry"

# Stopped while it copies the files (a file already in the folder held open by another program):
# the entry and the uninstaller are written first, and remove what was copied once it is free.
mkdir -p "$unix_folder"
echo "not the program's" >"$unix_folder/Qt6Core.dll"
hold "$folder\\Qt6Core.dll"
wine "$installer" /CurrentUser >/dev/null 2>&1 &
through_pages
page_shows "$caption" "Не удалось записать файл $folder\\Qt6Core.dll. Закройте все программы и нажмите «Повтор»; «Отмена» остановит установку."
press "$caption" 2
page_shows "$caption" "Установка прервана"
press "$caption" 2
window_gone "$caption" || true # what it left is checked next
kept "the install stopped while it copied"
release
wine "$folder\\Uninstall.exe" /S /CurrentUser && wineserver -w
gone "$unix_folder" "the uninstall of the stopped install left"
rmdir "$(dirname "$unix_folder")" # the programs folder made here, not by the install

# Into a folder of the user's choice whose parent is not there yet: the uninstall takes the
# parent away too.
wine "$installer" /S /CurrentUser '/D=C:\Программы\Лесомер2024' && wineserver -w
chosen=$(unix_path 'C:\Программы')
[ -f "$chosen/Лесомер2024/lesomer.exe" ] || fail "no program in the folder given with /D="
wine 'C:\Программы\Лесомер2024\Uninstall.exe' /S /CurrentUser && wineserver -w
gone "$chosen" "the uninstall left the folder the install made:"

# One install: installing in one mode where the program is installed in the other removes that
# install first (silently, without the question), so that one entry and one folder are left.
for first in AllUsers CurrentUser; do
    if [ $first = AllUsers ]; then
        second=CurrentUser gone=HKLM kept=HKCU
        gone_folder="$(windows_variable ProgramFiles)\\Лесомер"
    else
        second=AllUsers gone=HKCU kept=HKLM
        gone_folder="$(windows_variable LOCALAPPDATA)\\Programs\\Лесомер"
    fi
    wine "$installer" /S /$first && wineserver -w
    wine "$installer" /S /$second && wineserver -w
    uninstall_entries="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
    [ -z "$(subkeys "$gone\\$uninstall_entries" | grep -ix lesomer)" ] \
        || fail "$first, then $second: the entry in $gone is still there"
    [ -n "$(subkeys "$kept\\$uninstall_entries" | grep -ix lesomer)" ] \
        || fail "$first, then $second: no entry in $kept"
    [ ! -e "$(unix_path "$gone_folder")" ] || fail "$first, then $second: $gone_folder is still there"
    kept_folder=$(value_of "$kept\\$uninstall_entries\\lesomer" InstallLocation)
    wine "$kept_folder\\Uninstall.exe" /S /$second && wineserver -w
done

# Signed where a code-signing certificate and its key are named (a throw-away pair made here):
# the installer, the program and the uninstaller it writes; the ordinary installer is not.
mkdir -p "$dir/signing"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Lesomer test signing" \
    -keyout "$dir/signing/key.pem" -out "$dir/signing/certificate.pem" 2>/dev/null \
    || fail "openssl made no certificate"
(cd "$build" && LESOMER_SIGN_CERTIFICATE="$dir/signing/certificate.pem" \
    LESOMER_SIGN_KEY="$dir/signing/key.pem" cpack -G NSIS -B "$dir/signing/out" >/dev/null) \
    || fail "cpack could not make the signed installer"
signed=$dir/signing/out/$(basename "$installer")
signed_by_it() { osslsigncode verify -CAfile "$dir/signing/certificate.pem" -in "$1" >/dev/null 2>&1; }
signed_by_it "$signed" || fail "the signed installer's signature does not verify"
! osslsigncode verify -in "$installer" >/dev/null 2>&1 || fail "the ordinary installer is signed"
wine "$signed" /S /CurrentUser && wineserver -w
folder="$(windows_variable LOCALAPPDATA)\\Programs\\Лесомер"
for file in lesomer.exe Uninstall.exe; do
    signed_by_it "$(unix_path "$folder")/$file" || fail "the signed installer's $file is not signed"
done
wine "$folder\\Uninstall.exe" /S /CurrentUser && wineserver -w
for _ in $(seq 50); do [ -e "$(unix_path "$folder")" ] || break; sleep 0.2; done

# Nothing the installer made is left: not the current user's programs folder, not the key of the
# installed programs' entries, where they were not there before.
[ "$(ls -A "$(unix_path "$(windows_variable LOCALAPPDATA)")")" = "$local_before" ] \
    || fail "local application data keeps $(ls -A "$(unix_path "$(windows_variable LOCALAPPDATA)")")"
[ "$(subkeys 'HKCU\Software\Microsoft\Windows\CurrentVersion')" = "$entries_before" ] \
    || fail "HKCU\\...\\CurrentVersion keeps $(subkeys 'HKCU\Software\Microsoft\Windows\CurrentVersion' | tr '\n' ' ')"

# Nor what NSIS unpacks for an uninstall: its copy of the uninstaller in the temporary folder,
# whose folder the last uninstall leaves for the next start of the system (Wine's restart).
wineboot -r && wineserver -w
temp=$(unix_path "$(windows_variable TEMP)")
[ -z "$(find "$temp" -maxdepth 1 -iname '~nsu*' 2>/dev/null)" ] \
    || fail "the uninstalls left $(find "$temp" -maxdepth 1 -iname '~nsu*' | tr '\n' ' ') in %TEMP%"

# Nothing of the program's is left in the registry: no publisher's key and no settings.
software_after=$(subkeys 'HKCU\Software'; subkeys 'HKLM\Software')
[ "$software_after" = "$software_before" ] \
    || fail "the registry keeps $(diff <(echo "$software_before") <(echo "$software_after") | grep '^>')"
echo "The installer speaks correct Russian and its finish page starts the program; it installs"
echo "silently for all users and for the current user alone, one install at a time; the Start-menu"
echo "entry starts the program; it uninstalls and leaves nothing behind"
