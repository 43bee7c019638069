#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) managed by Openbox, with a session bus of its own,
# as the program meets a real desktop: window frames, stacking, activation and close requests. Exits 77 (skipped) saying why
# when the server or the window manager cannot be had. Usage: wm-session.sh COMMAND [ARGUMENT...]
set -uo pipefail
for tool in Xvfb openbox xprop xdotool wmctrl xwininfo dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/private-x.sh"
dir=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${x_server:-}" ] && kill "$x_server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

if ! start_private_x "$dir" >"$dir/why"; then
    echo "skipped: $(cat "$dir/why")"
    exit 77
fi

# The server takes clients once it answers one (on a busy machine a little after it wrote its
# number): Openbox started before would find no display.
until xprop -root >/dev/null 2>&1; do
    if ! kill -0 "$x_server" 2>/dev/null; then
        echo "FAIL: Xvfb ended before it took a client"
        exit 1
    fi
    sleep 0.1
done
HOME=$dir openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
# Openbox is managing once it names itself on the root window: waited for as long as it runs (on
# a busy machine it comes late; one that never does is ended by the test's own timeout).
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "FAIL: Openbox ended without managing the screen"
        cat "$dir/openbox.log"
        exit 1
    fi
    sleep 0.1
done

# A session bus of its own, as a desktop session has (without one, D-Bus would try to start one
# through the X server).
QT_QPA_PLATFORM=xcb dbus-run-session -- "$@"
