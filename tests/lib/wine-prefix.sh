# Sourced by the scripts that run Windows programs under Wine.
# use_wine_prefix FOLDER [--anew]: exports WINEPREFIX=FOLDER, with Wine quiet and with no .NET
# or HTML engine to set up, and makes the prefix where it is missing (always, with --anew).
use_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ "${2:-}" = --anew ]; then
        rm -rf "$WINEPREFIX"
    fi
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    # On an X server: made without one, the prefix's programs later get no windows.
    local x=()
    [ -n "${DISPLAY:-}" ] || x=(xvfb-run -a)
    "${x[@]}" wineboot --init >/dev/null 2>&1 \
        || { echo "FAIL: wineboot could not make $WINEPREFIX"; return 1; }
}
