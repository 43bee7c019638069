#!/usr/bin/env bash
# Runs a Windows test program on the Windows platform under Wine, in a Wine prefix of its own
# that has Wine's own fonts (Debian's fonts-wine) in C:\windows\Fonts, where Windows keeps the
# fonts a program sees, or has none of them there. Debian's Wine 8 does not load them from
# /usr/share/wine/fonts by itself (it looks one folder off, in /usr/share/fonts), so the prefix
# without them is also what a plain Wine gives. Exits 77 (skipped) saying why where fonts-wine
# is missing.
# Usage: wine-fonts.sh installed|absent FOLDER PROGRAM.exe [ARGUMENT...]
# (wine-run.sh and lib/wine-prefix.sh beside it)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fonts=$1
dir=$2
shift 2
wine_fonts=/usr/share/wine/fonts
if [ "$fonts" = installed ] && ! compgen -G "$wine_fonts/*.fon" >/dev/null; then
    echo "skipped: Wine's own fonts are not installed (Debian's fonts-wine puts them in $wine_fonts)"
    exit 77
fi
source "$here/lib/wine-prefix.sh"
use_wine_prefix "$dir/wineprefix" --anew || exit 1
if [ "$fonts" = installed ]; then
    cp "$wine_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
fi
export QT_QPA_PLATFORM=windows LESOMER_TEST_WINE_FONTS=$fonts
"$here/wine-run.sh" "$@"
status=$?
wineserver -k 2>/dev/null
exit $status
