#!/usr/bin/env bash
# What a Windows screen reader gets: the test program runs in a Wine prefix of its own whose
# system folder holds the stand-in UI Automation core, which Wine loads in place of its own
# (WINEDLLOVERRIDES); Qt's Windows platform loads it from there, as it loads Windows' own.
# Usage: windows-screenreader.sh PROGRAM.exe UIAUTOMATIONCORE.dll FOLDER (wine-run.sh and
# lib/wine-prefix.sh beside it)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
core=$2
dir=$3
source "$here/lib/wine-prefix.sh"
use_wine_prefix "$dir/wineprefix" || exit 1
cp "$core" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll" || exit 1
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n"
exec "$here/wine-run.sh" "$program"
