#!/usr/bin/env bash
# Builds in Release and measures: start-up to the main window's first paint against a bare Qt
# window, and the in-process costs. Usage: bench/run.sh [RUNS]   (at least 15 runs each)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

runs=${1:-21}
[ "$runs" -ge 15 ] || { echo "at least 15 runs each" >&2; exit 2; }
install_missing_packages
build=${LESOMER_BENCH_BUILD_DIR:-$root/build-bench}
LESOMER_BUILD_TYPE=Release
build_program -DLESOMER_BUILD_TESTS=OFF -DLESOMER_BUILD_BENCH=ON

platforms=(offscreen)
[ -n "${DISPLAY:-}" ] && platforms+=(xcb)
status=0
python3 "$root/bench/measure.py" "$build" "$runs" "${platforms[@]}" || status=1

echo "in-process costs (median of 15 runs, each under 1 ms):"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_inprocess" -median 15 2>/dev/null \
    | awk '/^RESULT/ { name = $3 } /msecs per iteration/ { print "  " name " " $1 " ms";
           if ($1 + 0 >= 1) bad = 1 } END { exit bad }' || status=1
exit $status
