#!/usr/bin/env bash
# Builds as scripts/run.sh does (RelWithDebInfo: -O2, the optimization of the Debian package too)
# and measures, against a bare Qt program on an X server of its own: start-up to the main
# window's first paint and its memory, each first use from its click to its first paint, and the
# in-process costs. Usage: bench/run.sh [RUNS]   (at least 15 runs each)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$root/tests/lib/private-x.sh"

runs=${1:-21}
[ "$runs" -ge 15 ] || { echo "at least 15 runs each" >&2; exit 2; }
install_missing_packages
build=${LESOMER_BENCH_BUILD_DIR:-$root/build-bench}
LESOMER_BUILD_TYPE=RelWithDebInfo
build_program -DLESOMER_BUILD_TESTS=OFF -DLESOMER_BUILD_BENCH=ON

# An X server no desktop shares: no window manager, compositor or other program to wait for.
dir=$(mktemp -d)
trap 'kill "${x_server:-}" 2>/dev/null; wait; rm -rf "$dir"' EXIT
start_private_x "$dir" || exit 1
# A home of its own, the same for both sides: the floor's save dialog keeps its history there.
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime
mkdir "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

status=0
# In an empty folder: the save dialogs of both sides open there.
(cd "$dir" && /usr/bin/python3 "$root/bench/measure.py" "$build" "$runs") || status=1

echo "in-process costs (median of 15 runs, each under 1 ms):"
QT_QPA_PLATFORM=offscreen "$build/bench_inprocess" -median 15 2>/dev/null \
    | awk '/^RESULT/ { name = $3 } /msecs per iteration/ { print "  " name " " $1 " ms";
           if ($1 + 0 >= 1) bad = 1 } END { exit bad }' || status=1
exit $status
