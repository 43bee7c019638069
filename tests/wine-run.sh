#!/usr/bin/env bash
# Runs a Windows test program under Wine, as CTest's emulator for the Windows build. Wine keeps
# QT_* variables out of the Windows environment and passes WINEQT_* ones on as QT_*; Qt Test
# prints nothing under Wine without QT_FORCE_STDERR_LOGGING; the offscreen platform on Windows
# has a font database of its own that sees only the fonts of QT_QPA_FONTDIR.
# The program finds the Qt DLLs and plugins of LESOMER_WINDOWS_QT and the MinGW runtime.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...] (WINEPREFIX names the Wine prefix to use)
set -uo pipefail
windows_path() { echo "Z:${1//\//\\}"; }
search=("$(windows_path "$LESOMER_WINDOWS_QT/bin")")
for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    search+=("$(windows_path "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)")")")
done
export WINEPATH=$(IFS=';'; echo "${search[*]}")
export QT_PLUGIN_PATH=$(windows_path "$LESOMER_WINDOWS_QT/plugins")
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep -E '^QT_[A-Z_]+=')
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/liberation2)
export WINEDEBUG=${WINEDEBUG:--all}
# Qt Test writes compared values in UTF-8 and other messages in the Windows ANSI code page,
# which Wine takes from the locale: each line that is not UTF-8 is read back from that page.
case ${LC_ALL:-${LANG:-}} in
    ru_* | uk_* | be_* | bg_* | sr_* | mk_*) ansi=cp1251 ;;
    *) ansi=cp1252 ;;
esac
wine "$@" 2>&1 | ANSI=$ansi perl -MEncode -ne '$| = 1;
    print eval { decode("UTF-8", $_, Encode::FB_CROAK | Encode::LEAVE_SRC); 1 }
        ? $_ : encode("UTF-8", decode($ENV{ANSI}, $_))'
exit "${PIPESTATUS[0]}"
