#!/usr/bin/env bash
# Every program that the scripts and tests run comes from a package on one of the project's
# package lists, so that a fresh machine has it: a tool someone installed by hand fails here, on
# their own machine, first. A program not installed here is passed over (the scripts install
# their lists before they run it). Usage: tools-packaged.sh SOURCE_FOLDER
set -uo pipefail
root=$1
cd "$root" || exit 1
command -v dpkg >/dev/null || { echo "skipped: no dpkg here"; exit 77; }
listed=$(cat scripts/packages*.txt | grep -vE '^\s*(#|$)')
# The programs the scripts, the tests and the build call by name.
tools=(makensis wine wine64 wineboot wineserver winepath xdotool xprop xwininfo wmctrl openbox
       orca cupsd lpstat lpadmin pdftotext localedef xvfb-run Xvfb xauth setpriv unshare ninja
       cmake cpack ctest desktop-file-validate appstreamcli dpkg-deb dpkg-source dpkg-query
       dpkg-architecture file dbus-run-session dbus-daemon perl x86_64-w64-mingw32-g++-posix
       apt-get sha256sum iconv dpkg-buildpackage dh lintian faketime man rsvg-convert icotool
       git)
unlisted=()
for tool in "${tools[@]}"; do
    grep -rqw -- "$tool" scripts tests bench .ci cmake packaging resources debian CMakeLists.txt \
        || continue
    path=$(command -v "$tool") || continue
    package=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1)
    [ -n "$package" ] || package=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1)
    if [ -z "$package" ]; then
        unlisted+=("$tool (in no package: $path)")
    elif [ "$(dpkg-query -W -f='${Essential}' "$package" 2>/dev/null)" = yes ]; then
        continue # every Debian system has it
    elif ! grep -qxF -- "$package" <<<"$listed"; then
        unlisted+=("$tool ($package)")
    fi
done
# CPack's NSIS generator runs makensis on the project's behalf.
if grep -rqw NSIS scripts cmake packaging CMakeLists.txt && ! grep -qx nsis <<<"$listed"; then
    unlisted+=("makensis (nsis, for cpack -G NSIS)")
fi
if [ ${#unlisted[@]} -gt 0 ]; then
    echo "FAIL: these programs come from packages on no list in scripts/:"
    printf '  %s\n' "${unlisted[@]}"
    exit 1
fi
echo "every program the scripts and tests run comes from a listed package"
