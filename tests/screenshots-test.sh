#!/usr/bin/env bash
# The Windows program folder shows every page under Wine, in Russian: the folder is installed
# from the build (BUILD_FOLDER/program), the screenshot tool is put beside the program and
# drives it through its pages on an X server and in a Wine prefix of its own, and every picture
# must come out (BUILD_FOLDER/screenshots) as the user sees the window, active.
# Usage: screenshots-test.sh BUILD_FOLDER SCREENSHOT_TOOL.exe FOLDER, in a Russian locale
# (lib/private-x.sh and lib/wine-prefix.sh beside it)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
tool=$2
dir=$3
program=$build/program
pictures=$build/screenshots
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$program" >/dev/null
cp "$tool" "$program/"
rm -rf "$pictures"
mkdir -p "$pictures" "$dir"
source "$here/lib/private-x.sh"
source "$here/lib/wine-prefix.sh"
start_private_x "$dir" || fail "no X server"
trap 'kill "$x_server" 2>/dev/null' EXIT
# A Wine prefix of its own as well: Wine keeps one active window for all the programs of a
# prefix, and the other tests' windows would take it from the program's.
use_wine_prefix "$dir/wineprefix"
wine "$program/$(basename "$tool")" "$(winepath -w "$pictures")"
for page in page1 page2 page3 page4 page5 general general-results report about; do
    [ -s "$pictures/$page.png" ] || fail "the Windows program did not show $page"
done
echo "the Windows program showed every page under Wine: $pictures"
