#!/usr/bin/env bash
# Runs a Windows test program under Wine in a Wine prefix of its own, made anew, for a test that
# changes what every program of a prefix shares (the system colours), or that needs what a prefix
# has one of (the active window, which Windows' own keys go to).
# Usage: wine-own-prefix.sh FOLDER PROGRAM.exe [ARGUMENT...]   (wine-run.sh beside it)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=$1
shift
source "$here/lib/wine-prefix.sh"
use_wine_prefix "$dir/wineprefix" --anew || exit 1
"$here/wine-run.sh" "$@"
status=$?
wineserver -k 2>/dev/null
exit $status
