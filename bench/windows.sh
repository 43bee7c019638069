#!/usr/bin/env bash
# Measures the Windows program under Wine against a bare Qt window built the same way: start-up
# to the first paint and exit, and the save dialog's first and second open. Uses the Windows
# build that scripts/windows.sh makes (with the bench programs), in a Wine prefix of its own on
# an X server of its own. Usage: bench/windows.sh [RUNS]   (at least 15 runs each)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$root/tests/lib/private-x.sh"
source "$root/tests/lib/wine-prefix.sh"

runs=${1:-21}
[ "$runs" -ge 15 ] || { echo "at least 15 runs each" >&2; exit 2; }
build=${LESOMER_WINDOWS_BUILD_DIR:-$root/build-windows}
if [ ! -f "$build/bench_startup_program.exe" ]; then
    echo "No Windows build with the bench programs in $build: run scripts/windows.sh first" >&2
    exit 2
fi
LESOMER_WINDOWS_QT=$(sed -n 's/^LESOMER_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")
export LESOMER_WINDOWS_QT

dir=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; kill "${x_server:-}" 2>/dev/null; wait; rm -rf "$dir"' EXIT
start_private_x "$dir" || exit 1
use_wine_prefix "$dir/wineprefix" || exit 1
# In an empty folder (the save dialogs of both sides open there), in Russian, as the tests run
# (scripts/windows.sh made the locale).
mkdir "$dir/work"
cd "$dir/work" && LOCPATH=$build/locales LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
    /usr/bin/python3 "$root/bench/measure.py" --windows "$build" "$runs"
